#pragma once

// Props that cost the physics nothing until the player comes near.

#include "core/Prelude.h"

namespace Engine {
class RigidBody;
}

namespace Game {

/// The trigger zone of a prop, on a child of it. It wakes the prop for the player, and puts it back to rest when the
/// player leaves without having hit it.
class TriggerActiveRigid : public Component {
public:
    Ref<SceneObject> target;  ///< the prop
    Ref<RigidBody> body;      ///< added at the first waking when left empty
    float mass = 75.f;        ///< kg
    Ref<Collider> activeCollider;
    bool isImpactedDestroyThis = true;                    ///< the zone goes with the first hit
    bool onCollisionEnterDeActiveKinematic = false;       ///< a woken prop stands fast until it is hit
    Ref<Collider> interactiveCollider;                    ///< the prop's solid shape; on only while it is awake
    std::vector<Ref<SceneObject>> interactiveGameOjects;  ///< shown by the first hit
    bool activeByOtherTrigger = false;                    ///< the zone of another prop wakes it too

    bool isImpacted = false;

    static bool IsPlayer(const Collider& other);
    bool ActiveByOthers(const Collider& other) const;
    void ActiveRigid(bool active);
    void OnPropHit();

    /// For the author of a prop: fills in what was left empty, and puts the prop to rest.
    void Validate();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// On the prop itself: tells its zone of the first collision.
class TriggerActiveRigidDeActive : public Component {
public:
    Ref<TriggerActiveRigid> triggerActiveRigid;

private:
    void OnCollisionEnter(const Collision& collision) override;
};

/// One prop of a group. It floats where it is until something touches it.
class TriggerActiveMultiItem : public Component {
public:
    bool isImpacted = false;
    Ref<RigidBody> rig;
    std::function<void(const Collision&)> collisionAction;

private:
    void OnCollisionEnter(const Collision& collision) override;
};

/// One trigger zone for a group of props, which have no rigid bodies until it first wakes them.
class TriggerActiveMultiRigid : public Component {
public:
    std::vector<Ref<Transform>> targets;  ///< all children when left empty
    float mass = 75.f;                    ///< kg of each

    bool isImpacted = false;  ///< every prop has been hit
    int itemImpactCount = 0;
    std::vector<Ref<TriggerActiveMultiItem>> rigidbodies;

    void ActiveRigid(bool active);
    void AddRigids();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace Game
