/*
 * Turns the state of the bike above it in the hierarchy into particles. Repairs, health, gear
 * changes and collisions arrive as events, while boost and speed are polled every frame. Awake
 * finds the controller that the rest depends on; without one, nothing is subscribed or updated.
 */
#include "bike/effects/BikeVFX.h"

#include "bike/control/BikeControlConnecter.h"
#include "bike/control/GameplayUtilities.h"
#include "bike/effects/HyperSpeedLookAt.h"
#include "bike/physics/BikePhysics.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"

namespace Game {

void BikeVFX::Awake() {
    connecter = GetComponentInParent<BikeControlConnecter>();
    if (!connecter) return;
    connecter->OnRepaired.Subscribe(this, [this](auto) {
        if (HealingFX) HealingFX->Play();
    });
}

void BikeVFX::Start() {
    if (!connecter) return;
    VehicleStatsComponent& stats = *connecter->vehicleStats;
    auto& events = connecter->bikeController->bikeEvents;
    stats.OnHpChanged.Subscribe(this, [this](float, float fraction) { ShowHealth(fraction); });
    events.OnGearChange.Subscribe(this, [this] {
        for (const Ref<ParticleSystem>& flame : BackFireParticles) flame->Emit(1);
    });
    events.BikeCollisionEnter.Subscribe(this, &BikeVFX::ShowSparks);
    events.BikeCollisionStay.Subscribe(this, &BikeVFX::ShowSparks);
    // The event reports only changes, so the smoke for the starting health is set here.
    ShowHealth(stats.hpPercent());
}

void BikeVFX::Update() {
    if (!connecter) return;
    const VehicleStatsComponent& stats = *connecter->vehicleStats;
    // Flames are touched only in the frame where the boost flips, and by then lastInBoost holds
    // the new state, which picks Play or Stop.
    if (std::exchange(lastInBoost, stats.isActiveBooster) != stats.isActiveBooster)
        for (const Ref<ParticleSystem>& flame : BoostParticles) lastInBoost ? flame->Play() : flame->Stop();
    if (!stats.isCrash) speedFx->setSpeed(stats.speed);
}

void BikeVFX::ShowHealth(float fraction) {
    EngineHealthParticles->rateOverTime = emissionByHPCurve.Evaluate(fraction) * float(maxEmission);
}

void BikeVFX::ShowSparks(const Collision& collision) {
    // First contacts and lasting ones share this timer, so a long scrape gives at most about ten
    // bursts a second at the default 0.1 s.
    if (Time::now() - LastCollisionTime < MinTimeBetweenCollisions || collision.contacts.empty()) return;
    LastCollisionTime = Time::now();
    // Only motion along the normal counts: scraping a wall at 30 m/s while pressing into it at 2
    // m/s gives 2.
    const float closingSpeed = std::abs(Dot(collision.relativeVelocity, collision.contacts.front().normal));
    const Ref<ParticleSystem> sparks = SparksFor(collision.collider->object().layer, closingSpeed);
    sparks->transform().setPosition(collision.contacts.back().point);
    sparks->Play();
}

Ref<ParticleSystem> BikeVFX::SparksFor(int layer, float strength) const {
    for (const CollissionParticles& row : CollisionParticlesList) {
        // With rows for 0 to 5 and 5 to 10, a strength of exactly 5 falls to the second.
        const bool inRange = strength >= row.MinMagnitudeCollision && strength < row.MaxMagnitudeCollision;
        if (inRange && GameplayUtilities::LayerInMask(row.CollisionLayer, layer)) return row.Particles;
    }
    return DefaultCollisionParticles;
}

}  // namespace Game
