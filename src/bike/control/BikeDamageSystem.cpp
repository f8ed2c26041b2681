/*
 * Listens to the collisions of the bike above it in the hierarchy and rates each by its impulse.
 * The result goes to that bike's controller, either as damage or as a crash, while a ram goes to
 * the controller of the bike that was hit.
 */
#include "bike/control/BikeDamageSystem.h"

#include "bike/control/BikeControlConnecter.h"
#include "bike/physics/BikePhysics.h"
#include "core/device/HapticFeedback.h"

namespace Game {
namespace {

constexpr float HarmlessDamage = 0.1f;  ///< health points
constexpr float RamForce = 1.5f;        ///< scales the throw of a rammed rider

}  // namespace

void BikeDamageSystem::Awake() {
    connecter = GetComponentInParent<BikeControlConnecter>();
    connecter->bikeController->bikeEvents.BikeCollisionEnter.Subscribe(this, &BikeDamageSystem::OnBikeCollision);
}

void BikeDamageSystem::Start() {
    if (useAutodamageToActiveRagdoll) damageToActiveRagdoll = UsualDamageToActiveRagdoll;
}

void BikeDamageSystem::OnBikeCollision(const Collision& collision) {
    if (Time::now() - LastHitTime < MinTimeBetweenCollisions) return;
    LastHitTime = Time::now();

    const VehicleStatsComponent& stats = *connecter->vehicleStats;
    // With the default values, 3000 N·s costs 3 health points, while 5000 N·s reaches the
    // threshold and throws the rider instead.
    const float damage = Length(collision.impulse) / damagePerHP;
    if (damage > HarmlessDamage) {
        const bool heavy = damage >= damageToActiveRagdoll;
        heavy ? connecter->DoCrash(1.f) : connecter->TakeDamage(damage, false);
        if (stats.isPlayer) HapticFeedback::PlayImpact(heavy ? ImpactStyle::Medium : ImpactStyle::Light);
    }
    // The ram does not depend on the damage, so even a harmless touch throws the other rider.
    if (stats.isPlayer && stats.isActiveBooster && collision.body)
        if (const auto rammed = collision.body->GetComponent<BikeControlConnecter>()) rammed->DoCrash(RamForce);
}

}  // namespace Game
