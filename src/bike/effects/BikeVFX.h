#pragma once

#include "core/Prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class BikeControlConnecter;
class HyperSpeedLookAt;

/// A bike's sparks, exhaust flames, engine smoke and repair burst.
class BikeVFX : public Component {
public:
    /// The sparks for hits on some layers, within a range of closing speeds.
    struct CollissionParticles {
        Ref<ParticleSystem> Particles;
        uint32_t CollisionLayer = 0;        ///< a bit for each layer
        float MinMagnitudeCollision = 0.f;  ///< m/s, included
        float MaxMagnitudeCollision = 0.f;  ///< m/s, excluded
    };

    float MinTimeBetweenCollisions = 0.1f;  ///< seconds
    Ref<ParticleSystem> DefaultCollisionParticles;
    std::vector<CollissionParticles> CollisionParticlesList;  ///< the first that fits is played
    std::vector<Ref<ParticleSystem>> BackFireParticles;
    std::vector<Ref<ParticleSystem>> BoostParticles;
    Ref<ParticleSystem> EngineHealthParticles;
    Curve emissionByHPCurve;  ///< share of `maxEmission` by share of health
    int maxEmission = 30;     ///< puffs a second
    Ref<ParticleSystem> HealingFX;
    Ref<HyperSpeedLookAt> speedFx;

private:
    void Awake() override;
    void OnEnable() override { lastInBoost = false; }
    void Start() override;
    void Update() override;

    void ShowHealth(float fraction);
    void ShowSparks(const Collision& collision);
    Ref<ParticleSystem> SparksFor(int layer, float strength) const;

    Ref<BikeControlConnecter> connecter;
    bool lastInBoost = false;
    float LastCollisionTime = 0.f;
};

}  // namespace Game
