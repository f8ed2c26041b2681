/*
 * Shortens the planned motion of a fast body so that it stops at what lies in its way instead of
 * jumping through. SweepMotion casts the body's cores against the shapes nearby, and each impact
 * cuts the motion that later casts start from. It reads the `motion` of other bodies too, so
 * World::integrateTransforms fills that in for all moving bodies before the first sweep.
 */
#include "engine/physics/simulation/Sweep.h"

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Shape.h"
#include "engine/physics/simulation/World.h"

namespace Engine::Simulation {
namespace {

/// The first hit that the motion would drive into by more than `slack`; grazing ones must not hold a sliding body back.
struct FirstImpact final : btCollisionWorld::ConvexResultCallback {
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace ? hit.m_hitNormalLocal : obstacleAxes * hit.m_hitNormalLocal;
        // The product is how deep the rest of the motion would go into the surface: 1 m straight
        // at a wall, hit at 0.4, leaves 0.6 m. Sliding along a floor gives about 0, so the
        // fraction stays as it was and the search goes on.
        if (-motion.dot(normal) * (1 - hit.m_hitFraction) > slack) m_closestHitFraction = hit.m_hitFraction;
        return m_closestHitFraction;
    }

    btVector3 motion;
    btMatrix3x3 obstacleAxes;
    btScalar slack = 0;
};

btScalar FreeFraction(const Shape& shape, const btTransform& from, const btVector3& motion, const Shape& obstacle,
                      const Entry& obstacleEntry, const btTransform& obstaclePose) {
    FirstImpact impact;
    impact.motion = motion;
    impact.obstacleAxes = obstaclePose.getBasis();
    impact.slack = shape.skin / 4;
    // The fraction starts at 1 and stays there when nothing counts as an impact.
    btCollisionWorld::objectQuerySingle(shape.core.get(), from, Translation(motion) * from, obstacleEntry.object,
                                        obstacle.form.get(), obstaclePose, impact, 0);
    return impact.m_closestHitFraction;
}

/// Where the shape was when the step began: a body that was already held back has been shifted since.
btTransform StartPose(const Shape& shape) {
    return shape.body && shape.body->isMoving ? shape.body->previousPose * shape.pose : shape.WorldPose();
}

}  // namespace

btVector3 SweepMotion(World& world, const Body& body) {
    btVector3 motion = body.motion;
    for (const Shape* shape : body.entry.shapes) {
        if (!shape->core || motion.length() < shape->skin) continue;

        const btTransform from = shape->WorldPose();
        btVector3 low, high;
        shape->core->getAabb(from, low, high);
        // The box has to cover both the start and the end of the motion, whichever way it points.
        low.setMin(low + motion);
        high.setMax(high + motion);

        world.nearby().ForEachInBox(low, high, {world.meets[shape->layer], false}, [&](const Entry& other) {
            if (other.body == &body || !body.rigid.checkCollideWith(other.object)) return;
            const btVector3 otherMotion = other.body ? other.body->motion : zero;
            for (const Shape* obstacle : other.shapes) {
                const btVector3 relative = motion - otherMotion;
                if (!world.LayersMeet(shape->layer, obstacle->layer) || relative.length() < shape->skin) continue;
                const btScalar fraction = FreeFraction(*shape, from, relative, *obstacle, other, StartPose(*obstacle));
                // Only the motion relative to the obstacle is cut. With 3 planned, an obstacle
                // moving 1 the same way and an impact at half, 1 + 2 * 0.5 = 2 remains.
                if (fraction < 1) motion = otherMotion + relative * fraction;
            }
        });
    }
    return motion;
}

}  // namespace Engine::Simulation
