#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/Entry.h"

namespace Engine::Simulation {

class Link;

/// The simulated side of a `RigidBody`. Bullet's frame is at the centre of mass; `Pose` is the object's.
class Body {
public:
    explicit Body(RigidBody& owner);
    ~Body();

    static Body& Of(RigidBody& owner) { return *owner.body; }
    /// The enabled body on `node` or nearest above it.
    static Body* Nearest(const Transform* node);

    void Enable();
    void Disable();
    void SetKinematic(bool kinematic);
    void SetDetectCollisions(bool detect);
    void SetCenterOfMass(std::optional<Vec3> center);

    // Its colliders report here.
    void Adopt(Shape& shape);
    void Release(Shape& shape);
    void MoveChild(Shape& shape);

    // Changes made by the game since the last step or query.
    void MarkChanged();
    void FollowTransform();
    void Rebuild();

    btTransform Pose() const;
    void Teleport(const btTransform& pose);
    /// Where a kinematic body is to be after the next step.
    btTransform& Target();

    // One step, in order.
    void ApplyForces(btScalar dt);
    void BeginMove(btScalar dt);
    void EndMove();
    void RideCarrier();
    void PlaceEntries();
    /// Writes the pose `blend` of the way through the last step to the transform.
    void Show(btScalar blend);

    RigidBody& owner;
    btCompoundShape compound;
    btRigidBody rigid;
    Entry entry;
    std::vector<Link*> links;

    btVector3 center = zero;  ///< of mass, in the object's frame
    btVector3 acceleration = zero, angularAcceleration = zero;
    btVector3 velocityBeforeSolve = zero;
    btVector3 motion = zero;  ///< planned for the running step
    btTransform previousPose;
    int depth = 0;  ///< in the hierarchy; parents are shown before their children
    bool isEnabled = false, isKinematic = false, detectCollisions = true;
    bool isQueued = false, isMoving = false, movedThisStep = false;
    /// While the physics writes its pose to the transform: the change it hears of then is its own, and moves none of
    /// the colliders on its object.
    bool isShowing = false;

private:
    /// The transform as it was last written or read, to tell the game's writes from our own.
    struct Shown {
        Vec3 position, localPosition;
        Quat rotation, localRotation;
        const Transform* parent;
    };

    void Unlist();
    void MarkShapesStale();
    void UpdateMass();
    void SetPose(const btTransform& pose);
    void Remember();

    std::vector<Shape*> attached;  ///< solid colliders and triggers
    std::optional<Vec3> fixedCenter;
    std::optional<btTransform> target;
    Ref<RigidBody> carrier;  ///< the nearest body above it
    Shown shown{};
    float appliedMass = 0.f;
    bool needsRebuild = false, needsBounds = false;
};

}  // namespace Engine::Simulation
