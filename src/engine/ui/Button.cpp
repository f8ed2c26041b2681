/*
 * Tracks the pointers that press a control and derives from them the colour and scale it is drawn
 * with. Pointer events change the press count and the release time; stateColor and stateScale read
 * both and, after the last release, blend back over a short time.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

constexpr float ReleaseTime = 0.12f;  ///< seconds; so that even the briefest tap is seen

float Afterglow(double releasedAt) {
    // 0.03 s after the release this is 0.75, and from 0.12 s on it is 0.
    return 1.f - Clamp01(float(UiSystem::now() - releasedAt) / ReleaseTime);
}

}  // namespace

bool Control::IsInteractable() const {
    for (Ref<SceneObject> node = object(); node; node = node->parent())
        if (const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>(); group && !group->interactable)
            return false;
    return interactable;
}

Color Control::stateColor() const {
    // A group that is switched off, as during a transition, does not grey what is in it.
    if (!interactable) return colors.disabled;
    if (isPressed()) return colors.pressed;
    const bool hovered = PointerRouter::Get().hovered() == Ref(object());
    return Lerp(hovered ? colors.normal * colors.hovered : colors.normal, colors.pressed, Afterglow(releasedAt));
}

float Control::stateScale() const {
    return Lerp(1.f, pressedScale, isPressed() ? 1.f : Afterglow(releasedAt));
}

void Control::OnPointerDown(const Pointer&) {
    if (IsInteractable()) ++presses;
}

void Control::OnPointerUp(const Pointer&) {
    // With two fingers down, only the second release counts. The check for 0 skips the release of
    // a press that was refused.
    if (presses > 0 && --presses == 0) releasedAt = UiSystem::now();
}

void Control::OnDisable() {
    // Else a press held while the control is disabled would still count when it comes back.
    presses = 0;
}

void Control::GiveFeedback() const {
    if (feedback) feedback();
}

void Button::OnPointerClick(const Pointer&) {
    if (!IsInteractable()) return;
    GiveFeedback();
    onClick.Raise();
}

}  // namespace Engine
