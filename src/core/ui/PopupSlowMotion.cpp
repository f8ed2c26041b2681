/*
 * Slows game time while a followed popup is up during play, then ramps it back to normal as the
 * popup leaves. The popup's status changes drive it, and `isSlow` stays true until the ramp ends,
 * so Release knows whether there is a scale to restore.
 */
#include "core/ui/PopupSlowMotion.h"

#include "core/state/GameStateManager.h"

namespace Base::UI {
namespace {

constexpr float SlowScale = 0.25f;
constexpr float RampTime = 2.5f;  ///< seconds of game time

}  // namespace

void PopupSlowMotion::Follow(UIAnim& anim) {
    // The id comes from the popup's name, so followers of popups with equal names would stop each
    // other's ramps.
    rampId = "TimeScale_" + anim.name();
    anim.OnAnimStatusChanged.Subscribe(this, &PopupSlowMotion::OnStatusChanged);
}

void PopupSlowMotion::Release() {
    // The ramp is stopped first, or it would go on changing the scale after the reset.
    Tween::KillById(rampId);
    // An ad's pause ends by itself.
    if (std::exchange(isSlow, false) && !Time::IsPaused()) Time::setScale(1.f);
}

void PopupSlowMotion::OnStatusChanged(UIAnimStatus status) {
    // Each status ends the running ramp, so reopening the popup midway drops straight back to
    // 0.25.
    Tween::KillById(rampId);
    isSlow = GameStateManager::CurrentState() == GameState::Play;
    if (!isSlow) {
        Time::setScale(1.f);
    } else if (status == UIAnimStatus::IsShowing || status == UIAnimStatus::IsShow) {
        Time::setScale(SlowScale);
    } else {
        Tween::Value<float>(this, SlowScale, 1.f, RampTime, Time::setScale)
            .SetClock(Clock::Fixed)
            .SetId(rampId)
            .OnComplete([this] { isSlow = false; });
    }
}

}  // namespace Base::UI
