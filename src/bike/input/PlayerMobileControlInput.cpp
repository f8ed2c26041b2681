/*
 * Keeps one on-screen layout active, reads the riding axes from it, and offers itself to the input
 * controller while enabled. `Awake` has to record the head-light button's two colours before
 * `OnEnable` registers the set, because the wiring that may follow at once already writes one of
 * them back to the button.
 */
#include "bike/input/PlayerMobileControlInput.h"

#include "bike/input/PlayerInputController.h"
#include "engine/ui/Button.h"

namespace Game {

void PlayerMobileControlInput::Awake() {
    if (!headLightButton) return;
    headLightNormalColor = headLightButton->colors.normal;
    headLightPressedColor = headLightButton->colors.pressed;
}

void PlayerMobileControlInput::OnEnable() {
    PlayerInputController::SetMobileInput(this);
    GameSettings::OnControllerChanged.Subscribe(this, &PlayerMobileControlInput::ChooseLayout);
    // The event reports later changes only, so the present choice is applied by hand.
    ChooseLayout(GameSettings::controller());
}

void PlayerMobileControlInput::OnDisable() {
    PlayerInputController::SetMobileInput({});
    GameSettings::OnControllerChanged.Unsubscribe(this);
}

void PlayerMobileControlInput::ChooseLayout(MobileController kind) {
    currentControl = kind;
    if (UIMobileControllers.empty()) return;
    // The stored choice may be one that no layout serves.
    current = UIMobileControllers.front();
    // If two layouts serve the same choice, the last one in the list wins.
    for (const Ref<UIMobileController>& layout : UIMobileControllers)
        if (layout->controller == kind) current = layout;
    for (const Ref<UIMobileController>& layout : UIMobileControllers)
        if (layout != current) layout->Disable();
    current->Enable(*this);
}

float PlayerMobileControlInput::Read(Ref<UIControllerButton> UIMobileController::* button) const {
    // No active layout and a missing button both read as 0, so callers need no checks of their
    // own.
    return current ? UIMobileController::InputOf(*current.*button) : 0.f;
}

void PlayerMobileControlInput::ClearAllListener() {
    for (const Ref<Button>& button : {slowMotionButton, teleport, changeCameraButton, turnLightbutton, headLightButton,
                                      buttonResetBike, skipMission, RepairBike, jumpButton})
        if (button) button->onClick.Clear();
}

void PlayerMobileControlInput::HeadLightStageChanged(bool on) {
    if (headLightButton) headLightButton->colors.normal = on ? headLightPressedColor : headLightNormalColor;
}

}  // namespace Game
