/*
 * Each frame this copies the steering, throttle and brake axes from the keys or the on-screen
 * controls into the bike's listener, while single presses become triggers on that listener or
 * static events. `Awake` publishes the instance and wires the keys once. The on-screen buttons are
 * wired whenever a holder arrives and again in `Start`, since a holder may come before the
 * controller exists. Driving needs three things together, which `IsReady` checks: input switched
 * on, a listener, and that listener's own ready flag.
 */
#include "bike/input/PlayerInputController.h"

#include "bike/input/PlayerInputActions.h"
#include "bike/input/PlayerMobileControlInput.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "core/ui/PopupMessage.h"
#include "engine/ui/Button.h"
#include "gameplay/run/Player.h"
#include "hud/boosters/UIBoosterButton.h"

namespace Game {

PlayerInputController::PlayerInputController() : inputs(std::make_unique<PlayerInputActions>()) {}
PlayerInputController::~PlayerInputController() = default;

void PlayerInputController::SetListenner(ICharacterController& bike) {
    if (!instance) return;
    instance->controller = bike;
    SetListenner(bike.GetInputListenner());
    Event<bool>& headLightChanged = bike.GetInputListenner().headLightStateChanged;
    // Drops the subscription left by an earlier call with the same bike, which would otherwise run
    // the handler twice for each change.
    headLightChanged.Unsubscribe(instance);
    // The handler looks `mobileInput` up when it runs, so a holder that arrives later is still
    // told about the light.
    headLightChanged.Subscribe(instance, [](bool on) {
        if (mobileInput) mobileInput->HeadLightStageChanged(on);
    });
}

void PlayerInputController::SetListenner(Ref<IVehicleInputListenner> listener) {
    if (instance) instance->inputListenner = listener;
}

// The choice is kept in `isEnable`, from which `OnEnable` restores the keys after the component
// has been switched off. It starts false, so the bike gets no input until this is called with
// true.
void PlayerInputController::Enable(bool on) {
    if (!instance) return;
    instance->isEnable = on;
    on ? instance->inputs->Enable() : instance->inputs->Disable();
}

void PlayerInputController::SetMobileInput(Ref<PlayerMobileControlInput> holder) {
    // Kept even when there is no instance, so that `Start` can wire it later.
    mobileInput = holder;
    if (instance) instance->WireMobileInput();
}

void PlayerInputController::Awake() {
    instance = this;
    WireKeys();
}

void PlayerInputController::OnEnable() {
    if (isEnable) inputs->Enable();
}

void PlayerInputController::Start() {
    WireMobileInput();
}

void PlayerInputController::OnDisable() {
    inputs->Disable();
}

// Takes only the `performed` moment, so starting or releasing a key does nothing here. The axes
// are absent because `ReadKeys` polls them.
void PlayerInputController::WireKeys() {
    const auto wire = [this](InputAction& action, void (PlayerInputController::*handler)()) {
        action.performed.Subscribe(this, [this, handler](CallbackContext) { (this->*handler)(); });
    };
    wire(inputs->Vehicle.NOS, &PlayerInputController::Nitro);
    wire(inputs->Vehicle.HeadLight, &PlayerInputController::HeadLight);
    wire(inputs->Vehicle.TurnLight, &PlayerInputController::TurnLight);
    wire(inputs->Vehicle.ResetBike, &PlayerInputController::ResetBike);
    wire(inputs->Camera.ChangeCamera, &PlayerInputController::ChangeCamera);
    wire(inputs->Optional.SlowMotion, &PlayerInputController::SlowMotion);
    wire(inputs->Vehicle.Jump, &PlayerInputController::Jump);
    wire(inputs->Vehicle.Ragdoll, &PlayerInputController::Ragdoll);
}

void PlayerInputController::WireMobileInput() {
    if (!mobileInput) return;
    PlayerMobileControlInput& holder = *mobileInput;
    // Wiring can run twice for one holder, once when it is set and once from `Start`. Without
    // clearing first, one tap would then call its handler twice. The clearing removes every click
    // handler on these buttons, not just those of this class.
    holder.ClearAllListener();

    const auto wire = [this](const Ref<Button>& button, void (PlayerInputController::*handler)()) {
        if (button) button->onClick.Subscribe(this, handler);
    };
    wire(holder.slowMotionButton, &PlayerInputController::SlowMotion);
    wire(holder.teleport, &PlayerInputController::Teleport);
    wire(holder.changeCameraButton, &PlayerInputController::ChangeCamera);
    wire(holder.turnLightbutton, &PlayerInputController::TurnLight);
    wire(holder.headLightButton, &PlayerInputController::HeadLight);
    wire(holder.buttonResetBike, &PlayerInputController::ResetBike);
    wire(holder.skipMission, &PlayerInputController::AskToSkip);
    wire(holder.RepairBike, &PlayerInputController::Repair);

    for (const Ref<UIMobileController>& layout : holder.UIMobileControllers) {
        if (layout->NOSButton) {
            // The layout callbacks are assigned, not subscribed, so wiring again replaces them and
            // they need no clearing.
            layout->NOSButton->BoosterActiveTrigger = Guarded(this, [this] { Nitro(); });
            layout->NOSButton->RequestByAdsSuccess = [](int charges) { OnGetNitroByAds.Raise(charges); };
        }
        if (layout->jumpButton) layout->jumpButton->triggerAction = Guarded(this, [this] { Jump(); });
        if (layout->ragdollButton) layout->ragdollButton->triggerAction = Guarded(this, [this] { Ragdoll(); });
    }
    holder.HeadLightStageChanged(false);
}

bool PlayerInputController::IsReady() const {
    return isEnable && inputListenner && inputListenner->instanceReady;
}

void PlayerInputController::Update() {
    if (!IsReady()) return;
    GameSettings::mobileControl() ? ReadMobileInput() : ReadKeys();
    // Runs last because it looks for a touch in the inputs that were just written to the bike.
    OfferRepairInTime();
}

void PlayerInputController::ReadMobileInput() {
    if (!mobileInput) return;
    IVehicleInputListenner& bike = *inputListenner;
    bike.setForwardInput(mobileInput->forwardInput());
    bike.setBackInput(mobileInput->backInput());
    // The gyro layout moves its smoothing on by one step inside this call, so a second read in the
    // same frame would make it respond faster.
    bike.setHorizontalInput(mobileInput->horizontalInput());
    bike.setFrontBrakeInput(mobileInput->stoppieInput());
    bike.setWheelieInput(mobileInput->wheelieInput());
    bike.setHandBrakeInput(mobileInput->driftInput());
}

void PlayerInputController::ReadKeys() {
    IVehicleInputListenner& bike = *inputListenner;
    const VehicleActions& keys = inputs->Vehicle;
    bike.setForwardInput(keys.Forward.ReadValue());
    bike.setBackInput(keys.Back.ReadValue());
    bike.setHorizontalInput(SmoothSteering(keys.Horizontal.ReadValue()));
    bike.setHandBrakeInput(keys.HandBrake.ReadValue());
    bike.setWheelieInput(keys.Wheelie.ReadValue());
    bike.setFrontBrakeInput(keys.FrontBrake.ReadValue());
    // Set after the key has been read, so it wins over the key; the reverse and brake inputs still
    // get through.
    if (autoGas) bike.setForwardInput(1.f);
}

// Moves the remembered steering toward -1, 0 or 1 at a steady rate. With a sensitivity of 3 and a
// frame of 0.02 s, a held key adds 0.06 a frame and reaches full lock in about a third of a
// second. With a gravity of 50 the step is 1, so letting go centres the steering from full lock in
// a single frame.
float PlayerInputController::SmoothSteering(float key) {
    const bool held = key != 0.f;
    const float rate = held ? GameSettings::buttonSensitivity() : GameSettings::buttonGravity();
    return cacheHorizontalInput = MoveTowards(cacheHorizontalInput, held ? Sign(key) : 0.f, Time::delta() * rate);
}

/// The wait is armed again only by a repair, so after the first offer any touch asks at once.
void PlayerInputController::OfferRepairInTime() {
    // With no bike, or an undamaged one, the full wait is restored, so the next damage starts from
    // the whole delay.
    if (!controller || !controller->vehicleStats->isDamaged()) {
        startDelay = false;
        delayToShowCrashPopupleft = delayToShowCrashPopup;
        return;
    }
    const IVehicleInputListenner& bike = *inputListenner;
    // Steering runs from -1 to 1, so its size is taken: full throttle with full lock to the
    // negative side would otherwise add up to 0 and pass for no touch.
    const float touch = bike.forwardInput() + bike.backInput() + std::abs(bike.horizontalInput()) +
                        bike.handBrakeInput() + bike.frontBrakeInput() + bike.wheelieInput();
    // Latched, so the countdown goes on after the controls are let go.
    startDelay |= touch > 0.f;
    if (!startDelay) return;
    if (delayToShowCrashPopupleft > 0.f) {
        delayToShowCrashPopupleft -= Time::delta();
        return;
    }
    Player::RequestCrashUp(*controller);
    // Without this the request would repeat every frame even with nobody touching the controls.
    startDelay = false;
}

void PlayerInputController::Nitro() {
    // A press while a charge is already lit fires nothing, so it must not spend one.
    if (!IsReady() || inputListenner->isNOSActive) return;
    inputListenner->NOSTrigger.Raise();
    OnActiveNitro.Raise();
}

void PlayerInputController::HeadLight() {
    if (IsReady()) inputListenner->headLightInputTrigger.Raise(false);
}

void PlayerInputController::TurnLight() {
    if (IsReady()) inputListenner->turnLightInputTrigger.Raise();
}

// Asks only for a listener, not for `IsReady`, so the on-screen button can reset a bike even while
// driving input is switched off.
void PlayerInputController::ResetBike() {
    if (!inputListenner) return;
    inputListenner->ResetBike.Raise();
    OnResetBike.Raise();
}

void PlayerInputController::Jump() {
    if (IsReady()) inputListenner->JumpTrigger.Raise();
}

void PlayerInputController::Ragdoll() {
    if (IsReady()) inputListenner->RagdollTrigger.Raise();
}

void PlayerInputController::AskToSkip() {
    // The callback captures nothing, so it does not depend on this controller still being alive
    // when the player answers.
    PopupMessage::Show("QUIT", "DO YOU WANT TO QUIT MISSION?", "OK", [] { SkipMisson.Raise(); }, "CANCEL");
}

}  // namespace Game
