// Placing a bike: at a start, after a crash, and at its safe point.

#include "bike/control/BikeControlConnecter.h"
#include "bike/crash/RagdollActivator.h"
#include "bike/physics/BikePhysics.h"
#include "engine/navigation/Navigation.h"

namespace Game {
namespace {

constexpr float ResetCooldown = 3.f;        ///< seconds of real time
constexpr float TeleportSettleTime = 0.3f;  ///< seconds
constexpr float NearRoadRadius = 2.f;       ///< metres
constexpr float FarRoadRadius = 10000.f;
constexpr float LyingStillSpeed = 0.5f;  ///< m/s
constexpr float LyingStillTime = 1.5f;   ///< seconds before the reset

}  // namespace

void BikeControlConnecter::Halt() {
    mRigidbody().setVelocity({});
    mRigidbody().setAngularVelocity({});
}

void BikeControlConnecter::MoveTo(Place place) {
    mRigidbody().setPosition(place.position);
    // The rotation may come from a caller or a stored place, so it is brought to unit length
    // first.
    mRigidbody().setRotation(Normalized(place.rotation));
    // The lean lives in this child's local rotation and would otherwise survive the move.
    bikeController->bikeReferences.Rotator->setLocalRotation({});
}

void BikeControlConnecter::SetPosition(Vec3 position, Quat rotation) {
    Halt();
    ReleaseControls();
    MoveTo({position, rotation});
}

// The bike is stopped before it is enabled again, so the speed of the crash does not carry over.
// The lift adds to that of `ResetToPosition`: a point at height 10 becomes 11 there and 12 here.
void BikeControlConnecter::ResetInPlace() {
    Halt();
    mRigidbody().setPosition(mRigidbody().position() + Axis::Up);
    ragdollActivator->ReEnableBike();
    vehicleStats->isCrash = false;
}

void BikeControlConnecter::ResetToPosition(Vec3 position, Quat rotation) {
    MoveTo({position + Axis::Up, rotation});
    ResetInPlace();
}

// The wide search runs only if no mesh point lies within two metres. The facing comes from the
// leaning body, so this must be read before `MoveTo` clears its rotation.
std::optional<BikeControlConnecter::Place> BikeControlConnecter::NearestRoad() const {
    const Transform& body = *bikeController->bikeReferences.Rotator;
    for (const float radius : {NearRoadRadius, FarRoadRadius})
        if (const std::optional<Vec3> point = Navigation::NearestPoint(body.position(), radius))
            return Place{*point, LookRotation(body.forward())};
    return std::nullopt;
}

void BikeControlConnecter::DoReset(bool isForce) {
    // Real time keeps slow motion from stretching the cooldown. A forced reset skips the check but
    // still restarts the cooldown for the next one.
    if (!isForce && Time::realNow() - lastReset < ResetCooldown) return;
    lastReset = Time::realNow();

    if (isForce || resetBikeMode == ResetBikeMode::ResetBaseonNav) {
        const std::optional<Place> road = NearestRoad();
        road ? ResetToPosition(road->position, road->rotation) : DoTeleport();
    }
    if (resetBikeMode == ResetBikeMode::ResetAtSafePoint)
        return ResetToPosition(safePoint.position, safePoint.rotation);
    ResetInPlace();
}

void BikeControlConnecter::DoTeleport() {
    if (isTeleporting) return;
    Halt();
    isTeleporting = true;
    MoveTo(safePoint);
    // A crashed bike with health left gets its rider back at once; one without waits for
    // `SettleTeleport`.
    if (bikeController->InCrash() && vehicleStats->hp() > 0.f) ResetInPlace();
    if (object().activeInHierarchy()) {
        StartRoutine(SettleTeleport());
    } else {
        // No routine runs on this path to clear the flag, and a flag left set would turn away
        // every later teleport.
        isTeleporting = false;
    }
}

Routine BikeControlConnecter::SettleTeleport() {
    co_await Seconds(TeleportSettleTime);
    // This brings the wreck and its rider along.
    if (vehicleStats->hp() <= 0.f) ResetInPlace();
    isTeleporting = false;
}

/// The count is cleared only when it fires, so it carries over from a crash that the player ended.
void BikeControlConnecter::CountToAutoReset() {
    const bool lyingStill = bikeController->mainCharacterRagdollSpeed() < LyingStillSpeed;
    // Zero means that the rider has not come to rest yet. The first rest is kept even if the rider
    // slides on: one at 4 seconds allows the reset just after 5.5.
    if (lyingStill && speedConditionStartTime == 0.f) speedConditionStartTime = autoResetTimeLeft;
    const bool waitedEnough = autoResetTimeLeft - speedConditionStartTime > LyingStillTime;
    // A rider who never rests leaves the start at zero, so the wait is soon met and
    // `maxTimeAutoReset` alone decides.
    if (!waitedEnough || !(lyingStill || autoResetTimeLeft > maxTimeAutoReset)) {
        autoResetTimeLeft += Time::delta();
        return;
    }
    autoResetTimeLeft = speedConditionStartTime = 0.f;
    DoReset(false);
    OnAutoReset.Raise(this);
}

}  // namespace Game
