/*
 * Ties a body to another body, or to the world, with a constraint built from what a joint
 * describes. Enabling records how the two sides stand to each other and queues the link in the
 * world; TryConnect builds the constraint from that rest pose once the bodies can take it. Drop
 * undoes the constraint and queues the link again, so a link can connect many times in its life.
 */
#include "engine/physics/simulation/Link.h"

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/World.h"

namespace Engine::Simulation {
namespace {

btTransform PoseOf(const Transform& transform) {
    return ToBullet(transform.position(), transform.rotation());
}

/// The axes of the joint: x along `axis`, y as near to `second` as can be.
btMatrix3x3 JointAxes(Vec3 axis, Vec3 second) {
    const btVector3 x = ToBullet(axis).safeNormalize();
    btVector3 y, z = x.cross(ToBullet(second));
    // When `second` runs along `axis` the cross product vanishes and gives no direction, so any
    // pair square to x is taken instead.
    if (z.fuzzyZero()) btPlaneSpace1(x, y, z);
    z.normalize();
    y = z.cross(x);
    // The constructor takes rows; transposed, the axes become columns, and the matrix turns joint
    // space into body space.
    return btMatrix3x3(x, y, z).transpose();
}

}  // namespace

Link::Link(Joint& joint) : joint(joint) {}

Link::~Link() {
    Disable();
}

void Link::Enable() {
    isEnabled = true;
    TakeRestPose();
    World::Get().waitingLinks.push_back(this);
}

void Link::Disable() {
    if (!isEnabled) return;
    Drop();
    isEnabled = false;
    // Must come after Drop, which puts a connected link back in this queue.
    std::erase(World::Get().waitingLinks, this);
}

bool Link::TryConnect() {
    if (joint.connectedBody && joint.connectedBody != restPartner) TakeRestPose();
    const Ref<RigidBody> ownBody = joint.GetComponent<RigidBody>();
    // A link whose partner has gone since the rest pose was taken waits, rather than being
    // fastened to the world in its place.
    if (!ownBody || (hadPartner && !restPartner)) return false;
    Body& own = Body::Of(*ownBody);
    Body* partner = restPartner ? &Body::Of(*restPartner) : nullptr;
    if (!own.isEnabled || (partner && !partner->isEnabled)) return false;
    // At least one side must be free to move, or the constraint would have nothing to act on.
    if (own.isKinematic && (!partner || partner->isKinematic)) return false;

    const Joint::Freedom freedom = joint.Describe();
    const btTransform ownFrame(JointAxes(joint.axis, freedom.secondAxis),
                               ToBullet(joint.anchor * joint.transform().worldScale()));
    // `restPose` leads from the joint's own space to the partner's, or to the world's without one,
    // so both frames coincide at rest.
    btTransform partnerFrame = restPose * ownFrame;
    if (joint.connectedAnchor) partnerFrame.setOrigin(ToBullet(*joint.connectedAnchor));
    // Bullet places a rigid body's origin at its centre of mass, so frames measured from the
    // transform are shifted by `center` on both sides.
    if (partner) partnerFrame = Translation(-partner->center) * partnerFrame;

    constraint =
        std::make_unique<btGeneric6DofSpring2Constraint>(partner ? partner->rigid : btTypedConstraint::getFixedBody(),
                                                         own.rigid, partnerFrame, Translation(-own.center) * ownFrame);
    Limit(freedom);
    World::Get().addConstraint(constraint.get(), partner != nullptr);
    bodies = {&own};
    if (partner) bodies.push_back(partner);
    for (Body* body : bodies) body->links.push_back(this);
    return true;
}

void Link::Drop() {
    if (!constraint) return;
    // Has to happen while `bodies` is still filled: a sleeping body would otherwise stay hanging
    // where the joint held it.
    Wake();
    World::Get().removeConstraint(constraint.get());
    constraint.reset();
    for (Body* body : bodies) std::erase(body->links, this);
    bodies.clear();
    World::Get().waitingLinks.push_back(this);
}

void Link::Wake() {
    for (Body* body : bodies) body->rigid.activate();
}

void Link::TakeRestPose() {
    restPartner = joint.connectedBody;
    hadPartner = static_cast<bool>(restPartner);
    restPose = PoseOf(joint.transform());
    if (restPartner) restPose = PoseOf(restPartner->transform()).inverseTimes(restPose);
}

// To Bullet a lower limit above the upper means free, and its angles run the other way.
void Link::Limit(const Joint::Freedom& freedom) {
    const auto limit = [&](int axis, JointRange range, btScalar unit) {
        if (std::isinf(range.low) || std::isinf(range.high)) return constraint->setLimit(axis, 1, -1);
        const btScalar a = range.low * unit, b = range.high * unit;
        // A negative unit swaps the ends: -10 to 30 degrees becomes 0.17 and -0.52 radians, and
        // left in that order Bullet would take the axis for free.
        constraint->setLimit(axis, std::min(a, b), std::max(a, b));
    };
    limit(0, freedom.slide, 1);
    limit(1, {}, 1);
    limit(2, {}, 1);
    for (int axis = 0; axis < 3; ++axis) limit(3 + axis, freedom.turn[axis], -SIMD_RADS_PER_DEG);
}

}  // namespace Engine::Simulation
