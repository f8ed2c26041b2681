#pragma once

// The components of the riderless bike that a crash throws.

#include "bike/control/ICharacterController.h"
#include "bike/looks/PlayerCustomListenner.h"

namespace Game {

/// Lets parts of its object fly off, and removes them with it.
class DetachController : public Component {
public:
    std::vector<Ref<Collider>> detachItems;
    float defaultItemMass = 10.f;  ///< kg, for a part without a body of its own

    void DetachAll(float force);
    /// With a `force` (N) above 0 the part is also pushed away from `center`.
    void DetachItem(Collider& item, Vec3 center, float force);

private:
    void OnDestroy() override;

    std::vector<Ref<SceneObject>> detached;
};

/// Shows the crashed bike's health as smoke and rust; at none it falls apart.
class BikeDummyVFX : public Component, public IDamageTaken, public Rusting {
public:
    Ref<DetachController> detachController;
    Ref<ParticleSystem> EngineHealthParticles;
    Curve emissionByHPCurve;  ///< share of `maxEmission` by share of health
    int maxEmission = 30;     ///< puffs a second

    void SetHP(float fraction);
    void TakeDamge(int /*damage*/, Vec3 /*hitPoint*/, float /*force*/) override {}
};

}  // namespace Game
