/*
 * Tracks the pointers that hold an on-screen control, and turns them into an action call for a
 * one-shot or a value from 0 to 1 for an axis.
 */
#include "bike/input/UIControllerButton.h"

#include "bike/input/GameSettings.h"
#include "engine/ui/Button.h"

namespace Game {

void UIControllerButton::Awake() {
    button = GetComponent<Button>();
}

void UIControllerButton::Update() {
    if (triggerButton) return;
    if (button && !button->interactable) return Reset();
    const float rate = pressing ? GameSettings::buttonSensitivity() : -GameSettings::buttonGravity();
    // With `skipGravity` the value already stands at 1 or 0, and the clamp holds it there.
    input = Clamp01(input + Time::delta() * rate);
}

void UIControllerButton::Press(const Pointer& pointer) {
    // One touch both enters and goes down.
    if (std::ranges::count(holders, pointer.id) > 0) return;
    holders.push_back(pointer.id);
    if (button) button->showPressed = true;
    if (triggerButton) {
        if (triggerAction) triggerAction();
        return;
    }
    pressing = true;
    if (skipGravity) input = 1.f;
}

void UIControllerButton::Release(const Pointer& pointer) {
    std::erase(holders, pointer.id);
    // With two fingers on the control, lifting one changes nothing; the axis lets go with the
    // last.
    if (!holders.empty()) return;
    pressing = false;
    if (skipGravity) input = 0.f;
    if (button) button->showPressed = false;
}

void UIControllerButton::Reset() {
    holders.clear();
    pressing = false;
    input = 0.f;
    if (button) button->showPressed = false;
}

}  // namespace Game
