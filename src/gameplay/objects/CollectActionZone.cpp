#include "gameplay/objects/CollectActionZone.h"

#include "bike/control/GameplayUtilities.h"
#include "core/state/GameStateManager.h"
#include "hud/dashboard/UIProcessBar.h"

namespace Game {
namespace {

constexpr float BadgeFoldTime = 0.2f;  ///< seconds

}  // namespace

void CollectActionZone::DoContact(ICharacterController& bike) {
    if (countdownRoutine.IsRunning()) return;
    controller = bike;
    countdownRoutine = StartRoutine(Countdown());
}

Routine CollectActionZone::Countdown() {
    FoldBadge(true);
    for (float left = timeAccept; left > 0.f && controller;) {
        left = std::max(left - Time::delta(), 0.f);
        if (showLoading) {
            UIProcessBar::Show(prefixLoadingText + " " + FormatNumber(left, "F1"));
            UIProcessBar::Update(1.f - left / timeAccept);
        }
        co_await NextFrame();
    }
    UIProcessBar::Hide();
    if (controller) DoAction(*controller);
}

void CollectActionZone::OnTriggerExit(Collider& other) {
    Ref<ICharacterController> leaving;
    if (!countdownRoutine.IsRunning() || !GameplayUtilities::IsController(other, leaving) || leaving != controller)
        return;
    OnExit(*controller);
    countdownRoutine.Stop();
    UIProcessBar::Hide();
    FoldBadge(false);
}

void CollectActionZone::OnDisable() {
    countdownRoutine.Stop();
    UIProcessBar::Hide();
    if (!badge) return;
    // Put back at once, for when the zone is shown again.
    Tween::KillByTarget(badge);
    badge->setLocalScale(Vec3{1.f});
}

void CollectActionZone::FoldBadge(bool folded) {
    if (badge) Tween::Scale(badge, Vec3{folded ? 0.f : 1.f}, BadgeFoldTime);
}

void GaragePoint::DoAction(ICharacterController&) {
    GameStateManager::Main();
}

}  // namespace Game
