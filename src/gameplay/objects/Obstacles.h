#pragma once

#include "core/Prelude.h"

namespace Engine {
class RigidBody;
}

namespace Game {

/// Throws off the rider of any bike that touches it.
class ForceCrashItem : public Component {
public:
    float extraHP = 2.f;      ///< damage
    float extraForce = 2.f;   ///< scales the throw
    bool useTrigger = false;  ///< acts as a trigger, and not on collisions
    int hitCount = -1;        ///< hits left; below 0 there is no limit

    void SetHitCount(int count) { hitCount = count; }
    /// False while a run is being set up or counted down.
    bool GameStateConditionCheck() const;

private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void Hit(Ref<RigidBody> body);
};

/// Pumps a body along its own up axis.
class PistonItem : public Component {
public:
    Ref<RigidBody> rigid;
    Ref<Transform> hingePoint;
    float length = 1.f;  ///< the strongest push, m/s²
    float speed = 1.f;   ///< radians a second

    /// For the piston's author: ties its joint to a new fixed body at the hinge point, which is made when missing.
    RigidBody& CreateHinge();
    void AttachHinge(RigidBody& hingeRigid);

private:
    void FixedUpdate() override;
};

/// Keeps a body turning about one of its own axes.
class SpinItem : public Component {
public:
    enum class SpinAround { X = 0, Y = 1, Z = 2 };

    Ref<RigidBody> body;
    float torque = 0.f;  ///< radians a second, added at each step
    SpinAround spinAround = SpinAround::Y;

private:
    void FixedUpdate() override;
};

}  // namespace Game
