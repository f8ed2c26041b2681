#pragma once

#include "bike/control/ICharacterController.h"
#include "engine/physics/Physics.h"

namespace Game {

/// A barrel that blows up once, in slow motion, when something that can be hurt hits it or a blast reaches it.
class ExplosionArea : public Component, public IDamageTaken {
public:
    float force = 0.f;           ///< newtons for one step, at the centre
    float radius = 10.f;         ///< metres
    int damage = 10;             ///< hit points
    float delayExplosion = 0.f;  ///< seconds
    LayerMask layer = 0;         ///< what the blast reaches
    Vec3 offset;                 ///< of the blast's reach from the barrel, in world axes
    bool useRustyEffect = false;
    std::string colorRustyName;  ///< the float property that is set to 1 on the renderer beside it
    ActionList OnExplosion;      ///< must leave this object active: the blast runs on it

    bool isExplosion = false;

    void DoExplosion();
    void TakeDamge(int, Vec3, float) override { DoExplosion(); }

private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnDestroy() override;

    Routine Blast();
    void Push(Collider& collider, RigidBody& body) const;
};

}  // namespace Game
