#pragma once

#include "core/Prelude.h"

namespace Game {

class BikeControlConnecter;

/// Turns a bike's collisions into damage: a knock costs health, a heavy hit throws the rider, and a boosting player
/// throws whoever they ram.
class BikeDamageSystem : public Component {
public:
    static constexpr float UsualDamageToActiveRagdoll = 5.f;

    float MinTimeBetweenCollisions = 0.1f;                     ///< seconds; closer ones are ignored
    float damagePerHP = 1000.f;                                ///< N·s
    float damageToActiveRagdoll = UsualDamageToActiveRagdoll;  ///< health points that throw the rider, at no cost
    bool useAutodamageToActiveRagdoll = true;                  ///< start with the usual value, whatever is configured

private:
    void Awake() override;
    void Start() override;
    void OnBikeCollision(const Collision& collision);

    Ref<BikeControlConnecter> connecter;
    float LastHitTime = 0.f;
};

}  // namespace Game
