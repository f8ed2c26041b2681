/*
 * Keeps a Bullet rigid body in step with the object that owns it. A change of its make-up goes
 * through Unlist, which takes it out of the world and queues it, until Rebuild fills the compound
 * again and lists it. Transform writes are queued too, and FollowTransform tells them from the
 * physics' own by comparing with what Remember stored. A step runs ApplyForces, BeginMove,
 * EndMove, RideCarrier, PlaceEntries and Show in that order: previousPose is saved before the move
 * and is needed afterwards for riding and blending.
 */
#include "engine/physics/simulation/Body.h"

#include "engine/physics/Physics.h"
#include "engine/physics/simulation/Link.h"
#include "engine/physics/simulation/Shape.h"
#include "engine/physics/simulation/World.h"

#include <algorithm>

namespace Engine::Simulation {
namespace {

constexpr btScalar sleepSpeed = 0.15;  ///< m/s
constexpr btScalar sleepSpin = 0.25;   ///< rad/s
constexpr float minMass = 1e-4f;       ///< kg

// Re-parenting keeps a world pose only to within rounding, which must not read as a teleport.
bool IsSamePlace(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < 3e-4f;
}
bool IsSameTurn(Quat a, Quat b) {
    // A quaternion and its negative are the same turn: (0,0,0,1) and (0,0,0,-1) differ by 2, but
    // their sum is 0.
    return std::min(glm::length(a - b), glm::length(a + b)) < 1e-5f;
}

/// A solid collider's share of its body, taken as the box around it.
struct Lump {
    explicit Lump(const Shape& shape) {
        btVector3 low, high;
        shape.form->getAabb(shape.pose, low, high);
        middle = (low + high) / 2;
        size = high - low;
        volume = size.x() * size.y() * size.z();
    }

    btVector3 middle, size;
    btScalar volume;
};

}  // namespace

Body::Body(RigidBody& owner) : owner(owner), rigid(1, nullptr, &compound) {
    // ApplyForces adds gravity itself, depending on useGravity; Bullet's own would count it twice.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid.setSleepingThresholds(sleepSpeed, sleepSpin);
    entry.object = &rigid;
    entry.body = this;
}

Body::~Body() {
    Disable();
}

Body* Body::Nearest(const Transform* node) {
    for (; node; node = node->parent().get()) {
        const Ref<RigidBody> found = node->object().GetComponent<RigidBody>();
        if (found && Of(*found).isEnabled) return &Of(*found);
    }
    return nullptr;
}

void Body::Enable() {
    // Set before Unlist, whose MarkChanged queues enabled bodies alone.
    isEnabled = true;
    entry.id = World::Get().NextId();
    shown.parent = &owner.transform();  // never a real parent, so the place in the hierarchy is looked up
    Remember();
    previousPose = ToBullet(shown.position, shown.rotation);
    SetPose(previousPose);
    Unlist();
    for (const Ref<Collider>& collider : owner.GetComponentsInChildren<Collider>()) {
        Shape& shape = Shape::Of(*collider);
        // Takes over colliders without a body or with one higher up. A body at depth 1 claims
        // those of a body at depth 0, but leaves those of one at depth 2. The depth comes from
        // Remember above.
        if (!shape.body || shape.body->depth < depth) shape.MarkStale();
    }
}

void Body::Disable() {
    if (!isEnabled) return;
    // Cleared first, so that the Unlist below does not queue a body that is going away.
    isEnabled = false;
    Unlist();
    // Has to come before the loop, which empties the list that this walks.
    MarkShapesStale();
    while (!attached.empty()) attached.back()->Detach();
    target.reset();
    acceleration = angularAcceleration = zero;
    rigid.setLinearVelocity(zero);
    rigid.setAngularVelocity(zero);
    World::Get().Forget(*this);
}

void Body::SetKinematic(bool kinematic) {
    if (kinematic == isKinematic) return;
    Unlist();
    isKinematic = kinematic;
    target.reset();
    if (!kinematic) return;
    rigid.setLinearVelocity(zero);
    rigid.setAngularVelocity(zero);
}

void Body::SetDetectCollisions(bool detect) {
    if (detect == detectCollisions) return;
    detectCollisions = detect;
    MarkShapesStale();
}

void Body::SetCenterOfMass(std::optional<Vec3> newCenter) {
    fixedCenter = newCenter;
    Unlist();
}

void Body::Adopt(Shape& shape) {
    attached.push_back(&shape);
    // Triggers are not part of the compound and do not weigh, so they need no rebuild.
    if (!shape.entry.isTrigger) Unlist();
}

void Body::Release(Shape& shape) {
    std::erase(attached, &shape);
    if (!shape.entry.isTrigger) Unlist();
}

void Body::MoveChild(Shape& shape) {
    // While a rebuild is due the compound is empty and childIndex is out of date; the rebuild
    // reads the new pose anyway.
    if (needsRebuild) return;
    // The false puts off the bounds, so that moving several children costs one recalculation in
    // Rebuild.
    compound.updateChildTransform(shape.childIndex, Translation(-center) * shape.pose, false);
    needsBounds = true;
    MarkChanged();
}

void Body::MarkChanged() {
    if (!isEnabled || isQueued || isShowing) return;
    uint32_t layers = 0;
    for (const Shape* shape : attached) layers |= 1u << shape->layer;
    World::Get().Queue(*this, layers);
}

void Body::FollowTransform() {
    const Transform& transform = owner.transform();
    const Vec3 position = transform.position();
    const Quat rotation = transform.rotation();
    const bool moved = !IsSamePlace(position, shown.position), turned = !IsSameTurn(rotation, shown.rotation);
    // An unchanged local pose under the same parent means that an ancestor moved, not this object.
    const bool wasCarried = transform.parent().get() == shown.parent &&
                            transform.localPosition() == shown.localPosition &&
                            transform.localRotation() == shown.localRotation;
    if (!moved && !turned) {
        // Moved to another parent on the spot: the pose stands, but depth and carrier need looking
        // up again.
        if (transform.parent().get() != shown.parent) Remember();
        return;
    }

    btTransform pose = Pose();
    if (wasCarried) {
        // The parent's motion is applied to the simulated pose, which may be ahead of the blended
        // one on show. Shown at 4.9 and simulated at 5, a shift of 2 gives 7, not 6.9. Shifting
        // previousPose as well keeps the blend intact.
        const btTransform shift = ToBullet(position, rotation) * ToBullet(shown.position, shown.rotation).inverse();
        pose = shift * pose;
        previousPose = shift * previousPose;
    } else {
        // Replaces just what was written, so setting a position does not also freeze the blended
        // rotation into the simulation.
        if (moved) pose.setOrigin(ToBullet(position));
        if (turned) pose.setRotation(ToBullet(rotation));
        previousPose = pose;
        target.reset();
    }
    SetPose(pose);
    Remember();
    PlaceEntries();
    rigid.activate();
}

void Body::Rebuild() {
    if (needsRebuild) {
        entry.shapes.clear();
        for (Shape* shape : attached)
            if (shape->IsBuilt() && !shape->entry.isTrigger) entry.shapes.push_back(shape);
        // Must precede the children, which are placed relative to the centre it chooses, and must
        // run while needsRebuild is still set, or the centre would stay.
        UpdateMass();
        for (Shape* shape : entry.shapes) {
            shape->childIndex = compound.getNumChildShapes();
            compound.addChildShape(Translation(-center) * shape->pose, shape->form.get());
        }
        compound.recalculateLocalAabb();
        // Written after UpdateMass, because Bullet marks a body static when it is given a mass of
        // 0, as kinematic ones are.
        rigid.setCollisionFlags(isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
        rigid.forceActivationState(isKinematic ? ISLAND_SLEEPING : ACTIVE_TAG);
        rigid.setDeactivationTime(0);
        World::Get().Add(entry);
    } else if (needsBounds) {
        compound.recalculateLocalAabb();
        World::Get().UpdateBounds(entry);
    }
    needsRebuild = needsBounds = false;
}

btTransform Body::Pose() const {
    // Undoes the offset that SetPose adds: with the centre 0.5 along x, an object at 2 has its
    // Bullet frame at 2.5.
    return rigid.getWorldTransform() * Translation(-center);
}

void Body::Teleport(const btTransform& pose) {
    SetPose(pose);
    previousPose = pose;
    target.reset();
    PlaceEntries();
    // Writes the full pose at once and remembers it, so the next FollowTransform does not take it
    // for a write by the game.
    Show(1);
    rigid.activate();
}

btTransform& Body::Target() {
    // Starts from the current pose, so the part that the caller leaves alone stays as it is.
    if (!target) target = Pose();
    World::Get().StartMoving(*this);
    return *target;
}

void Body::ApplyForces(btScalar dt) {
    // The mass is a plain field without a setter, so a change is noticed here.
    if (owner.mass != appliedMass) UpdateMass();
    // A carrier with a target is about to move, and a sleeping body would skip the step.
    if (!owner.canSleep || (carrier && Of(*carrier).target)) rigid.activate();
    if (!rigid.isActive()) return;

    World::Get().StartMoving(*this);
    if (owner.useGravity) acceleration += ToBullet(Physics::gravity);
    // Dividing, unlike subtracting, cannot turn the velocity round however strong the drag is. At
    // 10 m/s with a drag of 2, a step of 0.02 s leaves 10 / 1.04, about 9.6.
    velocityBeforeSolve = (rigid.getLinearVelocity() + acceleration * dt) / (1 + owner.drag * dt);
    rigid.setLinearVelocity(velocityBeforeSolve);

    btVector3 spin = (rigid.getAngularVelocity() + angularAcceleration * dt) / (1 + owner.angularDrag * dt);
    if (spin.length() > owner.maxAngularVelocity) spin *= owner.maxAngularVelocity / spin.length();
    rigid.setAngularVelocity(owner.freezeRotation ? zero : spin);
    // The zero factor also keeps contacts from turning the body during the solve.
    rigid.setAngularFactor(owner.freezeRotation ? 0 : 1);
    acceleration = angularAcceleration = zero;
}

void Body::BeginMove(btScalar dt) {
    previousPose = Pose();
    if (!isKinematic) return;

    btVector3 spin = zero;
    velocityBeforeSolve = zero;
    // Finds the velocity that reaches the target in this step, so contacts feel the motion: 0.1 m
    // in 0.02 s is 5 m/s. The target is an object pose and is moved to the centre of mass first.
    if (target)
        btTransformUtil::calculateVelocity(rigid.getWorldTransform(), *target * Translation(center), dt,
                                           velocityBeforeSolve, spin);
    rigid.setLinearVelocity(velocityBeforeSolve);
    rigid.setAngularVelocity(spin);
    rigid.forceActivationState(target ? ACTIVE_TAG : ISLAND_SLEEPING);
    if (target)
        for (Link* link : links) link->Wake();
}

void Body::EndMove() {
    // Read before the target is cleared below. SetPose then lands exactly on the target, whatever
    // the integration left over.
    movedThisStep = isKinematic ? target.has_value() : rigid.isActive();
    if (target) SetPose(*target);
    target.reset();
}

// A dynamic parent is left out: the bones of a ragdoll are nested, yet each flies on its own.
void Body::RideCarrier() {
    if (!carrier || isKinematic) return;
    const Body& platform = Of(*carrier);
    // Applies the platform's motion of this step in world space, so its EndMove must have run. If
    // it went from 3 to 4, a body at 3.5 goes to 4.5, and a turn swings the body round with it.
    if (platform.isKinematic && platform.movedThisStep)
        SetPose(platform.Pose() * platform.previousPose.inverse() * Pose());
}

void Body::PlaceEntries() {
    World::Get().UpdateBounds(entry);
    for (Shape* shape : attached) shape->PlaceEntry();
}

void Body::Show(btScalar blend) {
    const btTransform pose = Pose();
    btVector3 position = pose.getOrigin();
    btQuaternion rotation = pose.getRotation();
    if (blend < 1) {
        position = previousPose.getOrigin().lerp(position, blend);
        rotation = previousPose.getRotation().slerp(rotation, blend);
    }
    // The transform reports this write back through OnTransformChanged, and MarkChanged drops it
    // while this is set.
    isShowing = true;
    owner.transform().SetPose(FromBullet(position), FromBullet(rotation));
    isShowing = false;
    Remember();
}

// Bullet caches what it knows of a listed body, so every change of its make-up takes it out until the next rebuild.
void Body::Unlist() {
    while (!links.empty()) links.back()->Drop();
    // Leaves the world before the compound loses its children, so the world does not hold a
    // half-empty shape.
    if (entry.IsListed()) World::Get().Remove(entry);
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    entry.shapes.clear();
    // The centre keeps its old value until UpdateMass, so Pose still answers correctly in between.
    needsRebuild = true;
    MarkChanged();
}

void Body::MarkShapesStale() {
    for (Shape* shape : attached) shape->MarkStale();
}

void Body::UpdateMass() {
    btScalar volume = 0;
    btVector3 middle = zero;
    for (const Shape* shape : entry.shapes) {
        const Lump lump(*shape);
        volume += lump.volume;
        middle += lump.middle * lump.volume;
    }
    // The centre may move just when the compound is empty, since its children are placed relative
    // to it. The pose is taken before and set after, or the object would jump by the difference.
    if (needsRebuild) {
        const btTransform pose = Pose();
        center = fixedCenter ? ToBullet(*fixedCenter) : volume > 0 ? middle / volume : zero;
        SetPose(pose);
    }

    // Without any volume a made-up spread keeps the inertia above zero, at 0.2 times the mass
    // about each axis.
    btVector3 spread = volume > 0 ? zero : btVector3(0.1, 0.1, 0.1);  // mean squared distance from the centre, by axis
    for (const Shape* shape : entry.shapes) {
        const Lump lump(*shape);
        const btVector3 offset = lump.middle - center;
        // A box's own spread is its side squared over 12, plus its offset squared, weighted by
        // volume. One centred cube of 2 m gives 1/3 per axis, so its inertia is 2/3 of the mass.
        if (volume > 0) spread += (lump.size * lump.size / 12 + offset * offset) * (lump.volume / volume);
    }

    appliedMass = owner.mass;
    // Bullet takes a mass of 0 as immovable, so a dynamic body is kept above it.
    const btScalar mass = isKinematic ? 0 : std::max(owner.mass, minMass);
    rigid.setMassProps(mass,
                       btVector3(spread.y() + spread.z(), spread.x() + spread.z(), spread.x() + spread.y()) * mass);
    rigid.updateInertiaTensor();
}

void Body::SetPose(const btTransform& pose) {
    rigid.setWorldTransform(pose * Translation(center));
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    rigid.updateInertiaTensor();
}

void Body::Remember() {
    const Transform& transform = owner.transform();
    if (transform.parent().get() != shown.parent) {
        depth = 0;
        for (const Transform* node = transform.parent().get(); node; node = node->parent().get()) ++depth;
        // Starts at the parent, since from its own transform the body would find itself.
        const Body* above = Nearest(transform.parent().get());
        carrier = above ? &above->owner : nullptr;
    }
    shown = {transform.position(), transform.localPosition(), transform.rotation(), transform.localRotation(),
             transform.parent().get()};
}

}  // namespace Engine::Simulation
