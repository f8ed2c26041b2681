/*
 * Answers ray, ball and overlap queries against the physics world. Each query syncs the world,
 * lets the broad phase pick the entries near the line or box, and then tests their shapes one by
 * one. A ray is a ball of radius zero, so both run through Cast, which keeps the nearest hit so
 * far as a fraction of the path and ignores whatever lies beyond it. Boxes and capsules have exact
 * ray tests of their own; Bullet handles the rest.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/simulation/NarrowPhase.h"
#include "engine/physics/simulation/Shape.h"
#include "engine/physics/simulation/World.h"

#include <algorithm>

namespace Engine::Physics {
namespace {

using namespace Simulation;

constexpr float longestCast = 1e5f;  ///< metres; stands in for an unlimited distance

// Applied twice: `wanted` narrows the broad phase's search, and `Accepts` then checks each shape,
// as one entry can hold several.
struct Filter {
    LayerMask layers;
    Triggers triggers;

    BroadPhase::Wanted wanted() const { return {layers, triggers == Triggers::Include}; }
    bool Accepts(const Shape& shape) const {
        return ((layers >> shape.layer) & 1u) && (!shape.entry.isTrigger || triggers == Triggers::Include);
    }
};

/// The share of `path` after which a point outside a ball about the origin enters it; infinite if it never does.
btScalar EnterBall(const btVector3& start, const btVector3& path, btScalar radius) {
    // Half-terms of the quadratic for the distance to the centre. From (-3, 0, 0) along (10, 0, 0)
    // with radius 1: approach 30, outside 8, discriminant 100, so the ball is entered at (30 - 10)
    // / 100 = 0.2.
    const btScalar approach = -start.dot(path), outside = start.length2() - radius * radius;
    const btScalar discriminant = approach * approach - path.length2() * outside;
    // A path of no length has an approach of 0 and leaves here, before the division.
    if (approach <= 0 || outside < 0 || discriminant < 0) return BT_INFINITY;
    return (approach - btSqrt(discriminant)) / path.length2();
}

/// Finds the first collider along a line, for a ray or a ball.
class Cast {
public:
    Cast(Vec3 origin, Vec3 direction, float distance, float radius, Filter filter)
        : from(ToBullet(origin)),
          heading(ToBullet(direction).normalized()),
          length(std::min(distance, longestCast)),
          to(from + heading * length),
          ball(radius),
          filter(filter) {}

    std::optional<RayHit> Run() {
        World::Get().SyncFor(filter.layers);
        World::Get().nearby().ForEachAlong(from, to, ball.getRadius(), filter.wanted(),
                                           [this](const Entry& entry) { CastAt(entry); });
        if (!nearest) return std::nullopt;
        const btScalar distance = fraction * length;
        // The path is that of the ball's centre, so the touching point lies one radius further
        // against the normal. A ball of radius 0.5 that meets a wall at x = 5 stops at 4.5 and
        // reports 5.
        return RayHit{FromBullet(from + heading * distance - normal * ball.getRadius()), FromBullet(normal),
                      static_cast<float>(distance), &nearest->collider};
    }

private:
    void CastAt(const Entry& entry) {
        for (const Shape* shape : entry.shapes) {
            if (!filter.Accepts(*shape)) continue;
            if (ball.getRadius() > 0)
                CastBall(*shape, *entry.object);
            else if (shape->form->getShapeType() == BOX_SHAPE_PROXYTYPE)
                CastRayAtBox(*shape);
            else if (shape->form->getShapeType() == CAPSULE_SHAPE_PROXYTYPE)
                CastRayAtCapsule(*shape);
            else
                CastRay(*shape, *entry.object);
        }
    }

    // Bullet iterates toward a box and stops short of a large one, so this is worked out exactly.
    void CastRayAtBox(const Shape& shape) {
        const btTransform pose = shape.WorldPose();
        const btVector3 halfSize = static_cast<const btBoxShape&>(*shape.form).getHalfExtentsWithMargin();
        const btVector3 start = pose.invXform(from), path = pose.invXform(to) - start;
        // `enter` stays negative when the ray starts inside the box, which is then no hit. `leave`
        // starts at the nearest hit so far, so a box behind it fails the last test.
        btScalar enter = -1, leave = fraction;
        int face = 0;
        for (int axis = 0; axis < 3; ++axis) {
            // A path parallel to these two faces never crosses them, and dividing by it would
            // fail. Only its position between them counts.
            if (path[axis] == 0) {
                if (btFabs(start[axis]) > halfSize[axis]) return;
                continue;
            }
            // The face on the side the ray comes from. With half size 1, start -3 and path 10,
            // front is -1, so the ray enters at 0.2 and leaves at 0.4.
            const btScalar front = std::copysign(halfSize[axis], -path[axis]);
            const btScalar near = (front - start[axis]) / path[axis];
            leave = std::min(leave, (-front - start[axis]) / path[axis]);
            // The ray is inside only once it has passed the front faces of all three axes, so the
            // last one entered is the face it hits.
            if (near <= enter) continue;
            enter = near;
            face = axis;
        }
        if (enter >= 0 && enter <= leave)
            Keep(shape, enter, pose.getBasis().getColumn(face) * (path[face] < 0 ? 1 : -1));
    }

    // Rivals look along many rays that start in their own capsules, and Bullet iterates for each.
    void CastRayAtCapsule(const Shape& shape) {
        const auto& capsule = static_cast<const btCapsuleShape&>(*shape.form);
        const btTransform pose = shape.WorldPose();
        const btVector3 axis = pose.getBasis().getColumn(capsule.getUpAxis());
        const btScalar half = capsule.getHalfHeight(), radius = capsule.getRadius();
        // The offset of a point from the segment between the two ball centres. Its length decides
        // whether the point is inside, and its direction is the normal.
        const auto offCore = [&](const btVector3& point) {
            return point - axis * btClamped(point.dot(axis), -half, half);
        };
        const btVector3 start = from - pose.getOrigin(), path = to - from;
        if (offCore(start).length2() <= radius * radius) return;

        // The nearest of the two balls at its ends, and of the tube where it lies between them.
        btScalar enter =
            std::min(EnterBall(start - axis * half, path, radius), EnterBall(start + axis * half, path, radius));
        // Without their parts along the axis, start and path turn the endless tube into a ball
        // test. A path along the axis shrinks to nothing and yields infinity.
        const btScalar tube = EnterBall(start - axis * start.dot(axis), path - axis * path.dot(axis), radius);
        // An infinite `tube` fails the first comparison, so it is never multiplied into the path.
        if (tube < enter && btFabs((start + path * tube).dot(axis)) <= half) enter = tube;
        if (enter <= fraction) Keep(shape, enter, offCore(start + path * enter).normalized());
    }

    void CastRay(const Shape& shape, btCollisionObject& object) {
        btCollisionWorld::ClosestRayResultCallback hit(from, to);
        // Makes Bullet report only hits nearer than the one already kept.
        hit.m_closestHitFraction = fraction;
        btCollisionWorld::rayTestSingle(Translation(from), Translation(to), &object, shape.form.get(),
                                        shape.WorldPose(), hit);
        if (hit.hasHit()) Keep(shape, hit.m_closestHitFraction, hit.m_hitNormalWorld.normalized());
    }

    void CastBall(const Shape& shape, btCollisionObject& object) {
        // A ball that already touches the shape at its start passes over it, as a ray does with a
        // box or capsule it starts in.
        if (Overlap(ball, Translation(from), *shape.form, shape.WorldPose())) return;
        btCollisionWorld::ClosestConvexResultCallback hit(from, to);
        hit.m_closestHitFraction = fraction;
        btCollisionWorld::objectQuerySingle(&ball, Translation(from), Translation(to), &object, shape.form.get(),
                                            shape.WorldPose(), hit, 0);
        // `hasHit` would not do here: it asks only for a fraction below 1, which an earlier hit
        // has already set.
        if (hit.m_closestHitFraction < fraction) Keep(shape, hit.m_closestHitFraction, hit.m_hitNormalWorld);
    }

    // Overwrites without comparing, so callers must first make sure that the hit is no further
    // than `fraction`.
    void Keep(const Shape& shape, btScalar hitFraction, const btVector3& hitNormal) {
        nearest = &shape;
        fraction = hitFraction;
        normal = hitNormal;
    }

    // Members are initialised in this order, and `to` is computed from the three before it.
    btVector3 from, heading;
    btScalar length;
    btVector3 to;
    btSphereShape ball;
    Filter filter;
    const Shape* nearest = nullptr;
    // 1 is the end of the path, so the first hit may lie anywhere along it.
    btScalar fraction = 1;
    btVector3 normal = zero;
};

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers, Triggers triggers) {
    return SphereCast(origin, 0.f, direction, maxDistance, layers, triggers);
}

std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask layers,
                                 Triggers triggers) {
    // Written as a negation so that NaN is turned away too. A zero direction could not be
    // normalised.
    if (!(glm::dot(direction, direction) > 0.f && maxDistance > 0.f)) return std::nullopt;
    return Cast(origin, direction, maxDistance, radius, {layers, triggers}).Run();
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    const Filter filter{layers, triggers};
    const btSphereShape ball(radius);
    std::vector<const Shape*> found;
    World::Get().Sync();
    const btVector3 low = ToBullet(center - radius), high = ToBullet(center + radius);
    World::Get().nearby().ForEachInBox(low, high, filter.wanted(), [&](const Entry& entry) {
        for (const Shape* shape : entry.shapes)
            if (filter.Accepts(*shape) &&
                Overlap(ball, Translation(ToBullet(center)), *shape->form, shape->WorldPose()))
                found.push_back(shape);
    });
    // The order follows the entry ids, not the way the broad phase happens to visit them.
    std::ranges::sort(found, {}, [](const Shape* shape) { return shape->entry.id; });

    std::vector<Ref<Collider>> colliders;
    for (const Shape* shape : found) colliders.emplace_back(&shape->collider);
    return colliders;
}

void SetLayersMeet(int first, int second, bool meet) {
    auto& meets = World::Get().meets;
    // Both masks are changed, so the answer does not depend on the order of the layers: for 2 and
    // 5, bit 5 of mask 2 and bit 2 of mask 5.
    for (const auto [layer, other] : {std::pair(first, second), std::pair(second, first)})
        meets.at(layer) = meet ? meets[layer] | 1u << other : meets[layer] & ~(1u << other);
}

bool LayersMeet(int first, int second) {
    return World::Get().LayersMeet(first, second);
}

}  // namespace Engine::Physics
