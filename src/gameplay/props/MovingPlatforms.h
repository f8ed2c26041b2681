#pragma once

#include "core/Prelude.h"

namespace Engine {
class BoxCollider;
class RigidBody;
}  // namespace Engine

namespace Game {

/// A kinematic platform with a trigger, which travels at a steady speed between two places.
class MovingPlatform : public Component {
public:
    std::string tagCollider;       ///< whom it reacts to
    Ref<Transform> moveTransform;  ///< its own when left empty
    float moveTimeScale = 1.f;     ///< seconds a metre
    Ref<Transform> startPosition, endPosition;

    /// Whether the box round `entering` lies wholly within that round `platform`.
    static bool InsideCol(Collider& entering, Collider& platform);

protected:
    void Travel(Ref<RigidBody> body, const Transform& goal);

private:
    Tween move;
};

/// Heads for its end while the player is wholly on it, and for its start while the player is partly on it.
class PlatformMoveRig : public MovingPlatform {
public:
    PlatformMoveRig() { tagCollider = "Player"; }

    Ref<RigidBody> moveRig;          ///< its own when left empty
    Ref<BoxCollider> boundCollider;  ///< likewise

private:
    void Awake() override;
    void OnTriggerStay(Collider& other) override;
};

/// Carries a rider who waits on it to its end, and returns when the rider leaves.
class PlatformMoveTrigger : public MovingPlatform {
public:
    PlatformMoveTrigger() { tagCollider = "TriggerContact"; }

    Ref<BoxCollider> boxCollider;  ///< its own when left empty
    Ref<RigidBody> platformRB;
    float stayTime = 0.5f;  ///< seconds that the rider must be wholly on it

    bool isMoving = false;

private:
    void Awake() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void FixedUpdate() override;
    void OnDestroy() override { ReleaseRider(); }
    void Return();
    void ReleaseRider();

    float staytimeLeft = 0.f;
    Ref<Collider> currentCollider;
    Ref<RigidBody> carried;
};

}  // namespace Game
