/*
 * Drives a dressed bike with simulated keys, fingers and tilt, and checks what reaches its control
 * component and its stats. The fixture loads the settings, spawns the input controller, makes the
 * bike its listener and enables it, so that input takes effect as the tests run frames. Tests for
 * touch and tilt build the on-screen layouts on top of that. The tests at the end leave the bike
 * out and try the stored settings and the input actions directly.
 */
#include "bike/control/BikeControlConnecter.h"
#include "bike/input/PlayerInputActions.h"
#include "bike/input/PlayerInputController.h"
#include "bike/input/PlayerMobileControlInput.h"
#include "engine/host/App.h"
#include "engine/host/Keyboard.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Ui.h"
#include "support/DressedBike.h"
#include "support/Screen.h"

using namespace Testing;
using Phase = PointerEvent::Phase;

namespace {

// `meanwhile` runs after the frames but before the keys are let go, so it sees what the held keys
// produced. No frame runs after the release; the next frames, whoever asks for them, are the first
// to find the keys up.
void Hold(std::initializer_list<Key> keys, float seconds, const Action& meanwhile = {}) {
    for (const Key key : keys) Keyboard::Set(key, true);
    RunFor(seconds);
    if (meanwhile) meanwhile();
    for (const Key key : keys) Keyboard::Set(key, false);
}

void Press(Key key) {
    Hold({key}, 0.f);
    RunFrames();
}

struct Controls : testing::Test {
    BikePhysics& physics = DressedBike().physics;
    BikeControlConnecter& bike = *physics.GetComponent<BikeControlConnecter>();
    VehicleStatsComponent& stats = *bike.vehicleStats;
    PlayerInputController& controls = Spawn<PlayerInputController>();
    int nitroPresses = 0;

    Controls() {
        GameSettings::Load();
        bike.setState(CharacterState::Running);
        PlayerInputController::SetListenner(bike);
        PlayerInputController::Enable(true);
        PlayerInputController::OnActiveNitro.Subscribe(controls, [this] { ++nitroPresses; });
    }

    /// Two layouts, one with "Gas", "Right" and "Jump", and a shared "Light".
    PlayerMobileControlInput& ShowOnScreenControls() {
        App::operatingSystem = App::OperatingSystem::Android;
        GameSettings::setMobileControl(true);
        return Spawn<PlayerMobileControlInput>([](PlayerMobileControlInput& set) {
            MakeCanvas(set.object(), 0);
            float x = 0.f;
            const auto button = [&x](Parent parent, const char* name) -> Button& {
                // `x` carries over between calls: Gas lies at 200, Right at 400, Jump at 600 and
                // Light at 800. Being 150 wide, the three in one parent keep gaps of 50, so a
                // finger on one misses the others.
                Image& image = AddImage(parent, name, At(Align::Left, {x += 200.f, 0.f}, {150.f, 150.f}));
                image.takesPointers = true;
                return image.object().AddComponent<Button>();
            };
            const auto control = [&](Parent parent, const char* name) -> UIControllerButton& {
                return button(parent, name).object().AddComponent<UIControllerButton>();
            };
            auto& touch = AddRect(set, "Touch").object().AddComponent<UIMobileController>();
            touch.gasButton = control(touch, "Gas");
            touch.rightButton = control(touch, "Right");
            touch.jumpButton = control(touch, "Jump");
            touch.jumpButton->triggerButton = true;
            auto& tilt = AddRect(set, "Tilt").object().AddComponent<UIMobileControllerGyro>();
            tilt.controller = MobileController::Gyro;
            tilt.gyroCurve = Curve::Constant(1.f);
            set.UIMobileControllers = {touch, tilt};
            set.headLightButton = button(set, "Light");
        });
    }
};

TEST_F(Controls, TheKeysAccelerateSteerBrakeAndReverse) {
    Hold({Key::W}, 3.f);
    EXPECT_GT(stats.speed, 50.f);
    // Steering builds up while D is held: 0.6 after 0.2 seconds is a rate of 3 a second.
    Hold({Key::Up, Key::D}, 0.2f, [&] { EXPECT_NEAR(bike.horizontalInput(), 0.6f, 0.01f); });
    // Opposite keys cancel out, and the 0.6 left over from the hold before has to fall to exactly
    // zero within 0.1 seconds.
    Hold({Key::D, Key::A}, 0.1f, [&] { EXPECT_EQ(bike.horizontalInput(), 0.f); });
    EXPECT_GT(Heading(physics), 2.f);
    // One hold covers braking and reversing, since the bike comes in at speed. Going backwards,
    // the speed is still positive and the direction carries the sign.
    Hold({Key::S}, 4.f);
    EXPECT_EQ(stats.direction, -1);
    EXPECT_GT(stats.speed, 3.f);
}

TEST_F(Controls, TheKeysDoEveryStunt) {
    // One bike does all the stunts in turn: the burnout comes first, from a standstill, and the
    // holds of W between the others build up the speed they start from.
    Hold({Key::Space}, 1.f, [&] { EXPECT_TRUE(physics.isDoingBurnout); });
    Hold({Key::W}, 2.f);
    Hold({Key::LeftShift}, 1.5f, [&] { EXPECT_GT(stats.wheelieTime, 0.5f); });
    Hold({Key::W}, 1.5f);
    Press(Key::J);
    RunFor(0.6f);
    EXPECT_GT(stats.airTime, 0.3f);
    Hold({Key::W}, 2.f);
    Hold({Key::T}, 1.f, [&] { EXPECT_GT(stats.stoppieTime, 0.3f); });
    Hold({Key::W}, 2.f);
    Hold({Key::W, Key::A, Key::Space}, 0.6f, [&] { EXPECT_GT(stats.driftTime, 0.4f); });
    EXPECT_FALSE(stats.isCrash);

    Press(Key::G);
    EXPECT_TRUE(stats.isCrash);
    Press(Key::R);
    EXPECT_FALSE(stats.isCrash);
}

TEST_F(Controls, APressWhileAChargeIsAlreadyLitSpendsNothing) {
    stats.setBoostAmount(3);
    bike.setState(CharacterState::Ready);
    for (int i = 0; i < 3; ++i) Press(Key::F);
    EXPECT_EQ(nitroPresses, 1);
    bike.setState(CharacterState::Running);
    RunFor(0.2f);
    EXPECT_TRUE(stats.isActiveBooster);
    EXPECT_TRUE(RunUntil([&] { return !bike.isNOSActive; }));
}

TEST_F(Controls, AKeyActsOnceHoweverOftenTheControlsAreHiddenAndShown) {
    SceneObject& set = ShowOnScreenControls().object();
    for (const bool shown : {false, true, false}) {
        set.SetActive(shown);
        controls.setEnabled(false);
        controls.setEnabled(true);
        const bool lit = bike.bikeLights.frontState();
        // Q toggles the light, so a press handled twice, by handlers piled up from the repeated
        // enabling, would leave it as it was and fail here.
        Press(Key::Q);
        EXPECT_NE(bike.bikeLights.frontState(), lit);
    }
    PlayerInputController::Enable(false);
    Press(Key::F);
    EXPECT_EQ(nitroPresses, 0);
}

TEST_F(Controls, FingersDriveTogetherAndOneTapJumpsOnce) {
    const PlayerMobileControlInput& set = ShowOnScreenControls();
    int jumps = 0;
    bike.JumpTrigger.Subscribe(bike, [&] { ++jumps; });
    RunFrames();

    Point(Phase::Move, TapPoint("Gas"), PointerEvent::Mouse);
    EXPECT_EQ(bike.forwardInput(), 0.f) << "a hovering mouse";
    Point(Phase::Down, TapPoint("Gas"), 1);
    Point(Phase::Down, TapPoint("Right"), 2);
    Tap("Jump");
    EXPECT_EQ(bike.forwardInput(), 1.f);
    EXPECT_EQ(bike.horizontalInput(), 1.f);
    EXPECT_EQ(jumps, 1);

    Point(Phase::Move, {5.f, 5.f}, 1);
    EXPECT_EQ(bike.forwardInput(), 0.f) << "the finger slid off";
    Tap("Light");
    EXPECT_EQ(set.headLightButton->colors.normal, set.headLightButton->colors.pressed);
}

TEST_F(Controls, TiltSteersOnlyInItsLayoutAndAnUnknownChoiceFallsBack) {
    ShowOnScreenControls();
    Keyboard::Set(Key::Left, true);
    // The Left key, held throughout, plays the tilt: it steers under choice 1 and does nothing
    // under 0. Choice 7 matches neither layout and has to behave like 0, with Gas there to tap.
    for (const auto& [choice, steering] : {std::pair{0, 0.f}, {1, -0.75f}, {7, 0.f}}) {
        GameSettings::setController(MobileController(choice));
        RunFor(0.3f);
        EXPECT_NEAR(bike.horizontalInput(), steering, 0.01f) << choice;
        EXPECT_EQ(CanTap("Gas"), choice != 1) << choice;
    }

    GameSettings::setController(MobileController::Gyro);
    GameSettings::setGyroSensitivity(3.f);
    RunFor(0.3f);
    EXPECT_EQ(bike.horizontalInput(), -1.f) << "no tilt steers beyond full lock";
}

TEST(GameSettings, WritesWaitForTheLoadAndAStoredZeroFallsBack) {
    GameSettings::setGyroSensitivity(9.f);
    GameSettings::setButtonGravity(7.f);
    // This zero lands on the stored 9, so the load finds zero and gives 1.5 instead. The 7 reaches
    // storage too but is read only after the load; until then gravity stays at 50.
    Preferences::SetFloat("Sensitivity-", 0.f);
    EXPECT_EQ(GameSettings::buttonGravity(), 50.f);
    GameSettings::Load();
    GameSettings::setMobileControl(true);
    GameSettings::Load();
    EXPECT_EQ(GameSettings::gyroSensitivity(), 1.5f);
    EXPECT_EQ(GameSettings::buttonGravity(), 7.f);
    EXPECT_EQ(GameSettings::buttonSensitivity(), 3.f);
    EXPECT_TRUE(GameSettings::mobileControl());
}

TEST(PlayerInputActions, AKeyHeldAtEnablingCountsForAxesButNotForButtons) {
    PlayerInputActions inputs;
    int leaps = 0;
    inputs.Vehicle.Ragdoll.performed.Subscribe(inputs, [&](auto) { ++leaps; });
    Keyboard::Set(Key::G, true);
    RunFrames();
    // G is bound to both Wheelie and Ragdoll, so one held key shows both rules: the value is
    // picked up on enabling, while the button waits for a fresh press.
    EXPECT_EQ(inputs.Vehicle.Wheelie.ReadValue(), 0.f);
    inputs.Enable();
    RunFrames();
    EXPECT_EQ(inputs.Vehicle.Wheelie.ReadValue(), 1.f);
    EXPECT_EQ(leaps, 0);

    inputs.setDevices({{"Mouse"}});
    RunFrames();
    EXPECT_EQ(inputs.Vehicle.Wheelie.ReadValue(), 0.f);
}

TEST(PlayerInputActions, AReceiverHearsEachMomentOnceUntilItIsRemoved) {
    struct Receiver : Object, IOptionalActions {
        std::vector<InputAction::Phase> moments;
        void OnSlowMotion(CallbackContext context) override { moments.push_back(context.phase); }
    } receiver;
    PlayerInputActions inputs;
    inputs.Optional.Enable();
    inputs.Optional.AddCallbacks(receiver);
    // Adding the same receiver again must not double its calls, and the last press, made after the
    // removal, must add nothing to the list.
    inputs.Optional.AddCallbacks(receiver);
    Press(Key::H);
    RunFrames();
    inputs.Optional.RemoveCallbacks(receiver);
    Press(Key::H);
    using enum InputAction::Phase;
    EXPECT_THAT(receiver.moments, testing::ElementsAre(Started, Performed, Canceled));
}

}  // namespace
