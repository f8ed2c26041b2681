#include "gameplay/objects/CollectActionZone.h"

#include "bike/control/GameplayUtilities.h"
#include "core/state/GameStateManager.h"
#include "engine/physics/RigidBody.h"
#include "hud/dashboard/UIProcessBar.h"

namespace Game {
namespace {

constexpr float BadgeFoldTime = 0.2f;  ///< seconds
/// Seconds before the bike reaches the ring, at the speed at which it closes in, that the badge starts to fold: it is
/// folded through by the first frame in the ring.
constexpr float FoldLead = BadgeFoldTime + 0.1f;

}  // namespace

void CollectActionZone::DoContact(ICharacterController& bike) {
    if (countdownRoutine.IsRunning()) return;
    controller = bike;
    countdownRoutine = StartRoutine(Countdown());
}

Routine CollectActionZone::Countdown() {
    FoldBadge(true);
    // A bike seen riding in finds the badge folded already. One that was set down in the ring instead finds it gone
    // at once, rather than shrinking behind the bar that comes up now.
    if (badge) Tween::KillByTarget(badge, KillMode::Complete);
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
    isFolded = false;
    if (!badge) return;
    // Put back at once, for when the zone is shown again.
    Tween::KillByTarget(badge);
    badge->setLocalScale(Vec3{1.f});
}

void CollectActionZone::FoldBadge(bool folded) {
    if (!badge || folded == isFolded) return;
    isFolded = folded;
    Tween::Scale(badge, Vec3{folded ? 0.f : 1.f}, BadgeFoldTime);
}

void ZoneApproach::OnTriggerEnter(Collider& other) {
    Ref<ICharacterController> entering;
    if (GameplayUtilities::IsPlayer(other, entering)) bike = entering;
}

void ZoneApproach::OnTriggerExit(Collider& other) {
    Ref<ICharacterController> leaving;
    if (!bike || !GameplayUtilities::IsPlayer(other, leaving) || leaving != bike) return;
    bike = {};
    if (zone && !zone->IsCounting()) zone->FoldBadge(false);
}

void ZoneApproach::Update() {
    if (!bike || !zone || zone->IsCounting()) return;
    const Vec3 way = Flat(zone->transform().position() - bike->mTransform().position());
    const float distance = Length(way);
    const float gap = distance - ringRadius;
    const float closing = distance > 0.f ? Dot(Flat(bike->mRigidbody().velocity()), way / distance) : 0.f;
    // Only leaving the sphere brings it back: a bike that slows at the edge of the ring is about to stop in it.
    if (gap <= closing * FoldLead) zone->FoldBadge(true);
}

void GaragePoint::DoAction(ICharacterController&) {
    GameStateManager::Main();
}

}  // namespace Game
