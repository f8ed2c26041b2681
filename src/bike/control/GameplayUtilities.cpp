/*
 * Tells whose bike a collider belongs to, prices repairs, and does the arithmetic for angles and
 * turns. The functions keep no state; prices are read from `DataManager`. The player and bot tests
 * share one helper built on `IsController`, and the local turns all end in
 * `RotateLocalAroundFrom`.
 */
#include "bike/control/GameplayUtilities.h"

#include "bike/crash/Ragdoll.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "data/DataManager.h"

namespace Game::GameplayUtilities {
namespace {

constexpr int PriceWithoutBike = 2000;
constexpr float CashPerVideo = 2000.f;  ///< what a bike that is sold for videos counts as worth

bool IsRiddenBy(const Collider& collider, std::string_view tag, bool player, Ref<ICharacterController>& controller) {
    // `IsController` must come first: its success guarantees the body and the controller that the
    // other two tests use.
    if (IsController(collider, controller) && collider.attachedBody()->object().tag == tag &&
        controller->vehicleStats->isPlayer == player)
        return true;
    // `IsController` may have filled this in for the wrong kind of rider, so it is emptied again.
    controller = {};
    return false;
}

}  // namespace

bool IsController(const Collider& collider, Ref<ICharacterController>& controller) {
    const Ref<RigidBody> body = collider.attachedBody();
    controller = body ? body->GetComponent<ICharacterController>() : nullptr;
    return bool(controller);
}

bool IsPlayer(const Collider& collider, Ref<ICharacterController>& controller) {
    return IsRiddenBy(collider, PlayerTag, true, controller);
}

bool IsPlayer(const Collider& collider) {
    Ref<ICharacterController> controller;
    return IsPlayer(collider, controller);
}

bool IsBot(const Collider& collider, Ref<ICharacterController>& controller) {
    return IsRiddenBy(collider, BotTag, false, controller);
}

bool IsThrownRider(const Collider& collider, Ref<ICharacterController>& controller) {
    const Ref<RagdollSFX> rider = collider.GetComponent<RagdollSFX>();
    controller = rider ? rider->owner : nullptr;
    return bool(controller);
}

int GetRepairPrice(float hpPercent, std::string_view id) {
    const auto bike = DataManager::VehicleDatas->GetById(id);
    if (!bike) return PriceWithoutBike;
    const float worth = float(bike->price) * (bike->currencyType == CurrencyType::Ad ? CashPerVideo : 1.f);
    // At a scale of 0.1, a bike worth 10000 with 40% health costs 600. Full health still costs 1.
    return std::max(RoundToInt(DataManager::GameConfig->carPriceRepairScale() * ((1.f - hpPercent) * worth)), 1);
}

float ClampAngle(float angle, float min, float max) {
    // For a window of -30 to 30, an angle of 350 gives one turn, so the window becomes 330 to 390
    // and 350 stays; 300 becomes 330.
    const float turns = std::floor((angle - ((min + max) * 0.5f - 180.f)) / 360.f);
    // An infinite angle would carry the window off to infinity; unshifted, it ends at one of the
    // limits.
    const float shift = std::isinf(turns) ? 0.f : turns * 360.f;
    return Clamp(angle, min + shift, max + shift);
}

bool IsValid(Quat rotation) {
    // One NaN component makes the whole sum NaN, so a single test covers all four.
    return !std::isnan(rotation.x + rotation.y + rotation.z + rotation.w) && rotation != Quat(0.f, 0.f, 0.f, 0.f);
}

void RotateAround(Transform& transform, Vec3 pivot, Quat turn) {
    transform.SetPose(pivot + turn * (transform.position() - pivot), turn * transform.rotation());
}

void RotateLocalAround(Transform& transform, Vec3 pivot, Quat turn) {
    RotateLocalAroundFrom(transform, transform.localPosition(), transform.localRotation(), pivot, turn);
}

void RotateLocalAround(Transform& transform, Vec3 pivot, Vec3 axis, float degrees) {
    RotateLocalAround(transform, pivot, AngleAxis(degrees, axis));
}

void RotateLocalAroundFrom(Transform& transform, Vec3 startLocalPoint, Quat startRotation, Vec3 pivot, Quat turn) {
    // The result rests on the given start pose, not the current one, so repeating a call does not
    // add up the turns.
    transform.SetLocalPose(pivot + turn * (startLocalPoint - pivot), turn * startRotation);
}

}  // namespace Game::GameplayUtilities
