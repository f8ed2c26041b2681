/*
 * Makes Bullet's collision callbacks go by the layers, friction and bounce of single colliders,
 * and answers overlap and nearest-point questions about shapes. Once installed, Collide decides
 * for a listed pair whether contacts are worked out, kept or thrown away; ChildrenMeet filters the
 * children of compounds; OnContactAdded then adjusts the new points. The callbacks find their
 * colliders through the user pointers of shapes and objects, so these must be set before a pair is
 * processed. The two queries need only shapes and poses, not the installed callbacks.
 */
#include "engine/physics/simulation/NarrowPhase.h"

#include "engine/physics/simulation/Shape.h"
#include "engine/physics/simulation/World.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

namespace Engine::Simulation {
namespace {

constexpr btScalar seamCosine = 0.7;  ///< a normal this near its triangle's comes from a seam, not from a real edge

bool HasContacts(btCollisionAlgorithm& algorithm) {
    static btManifoldArray manifolds;
    // Bullet appends to the array, so it is emptied first. Being static it keeps its memory
    // between calls, but two threads must not share it.
    manifolds.resize(0);
    algorithm.getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i)
        if (manifolds[i]->getNumContacts() > 0) return true;
    return false;
}

/// Every step walks all the contact lists there are, so a pair that is apart, or asleep without touching, keeps none.
void Collide(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const btBroadphaseProxy &a = *pair.m_pProxy0, &b = *pair.m_pProxy1;
    const auto isAwake = [](const btBroadphaseProxy& side) {
        return static_cast<const btCollisionObject*>(side.m_clientObject)->isActive();
    };
    // Pairs are listed by roomy boxes, so two listed objects may still be apart by these exact
    // ones.
    const bool isNear = TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax);
    if (isNear && (isAwake(a) || isAwake(b))) {
        if (!Entry::Of(&a).isTrigger && !Entry::Of(&b).isTrigger)
            btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    } else if (pair.m_algorithm && !(isNear && HasContacts(*pair.m_algorithm))) {
        // Frees the algorithm and its contacts but leaves the pair listed; the default callback
        // makes a new algorithm when the two are near and awake again. Sleepers that touch don't
        // get here, so a resting pile keeps its contacts.
        World::Get().getPairCache()->cleanOverlappingPair(pair, &dispatcher);
    }
}

bool ChildrenMeet(const btCollisionShape* first, const btCollisionShape* second) {
    const Shape *a = Shape::Of(first), *b = Shape::Of(second);
    // Compounds and single triangles have no Shape and pass; the layers are compared where both
    // sides have one.
    return !a || !b || World::Get().LayersMeet(a->layer, b->layer);
}

// Climbs from a triangle to the mesh it belongs to. The loop ends only at a shape with a user
// pointer, so there must be one on the way up.
const Shape& ShapeOf(const btCollisionObjectWrapper* side) {
    while (!Shape::Of(side->getCollisionShape())) side = side->m_parent;
    return *Shape::Of(side->getCollisionShape());
}

/// Keeps what slides over a mesh from tripping on the edges between its triangles.
void SmoothSeam(btManifoldPoint& point, const btCollisionObjectWrapper& side) {
    if (side.getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return;
    btVector3 face;
    static_cast<const btTriangleShape*>(side.getCollisionShape())->calcNormal(face);
    face = side.getWorldTransform().getBasis() * face;
    const btScalar cosine = face.dot(point.m_normalWorldOnB);
    // A normal 30 degrees off the triangle's (cosine 0.87) snaps to it; one 60 degrees off (0.5)
    // stays as a real edge. The sign keeps the normal on its side of the triangle.
    if (btFabs(cosine) > seamCosine) point.m_normalWorldOnB = cosine > 0 ? face : -face;
}

// Bullet calls this only when at least one of the objects carries the custom material callback
// flag.
bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                    const btCollisionObjectWrapper* second, int, int) {
    const Shape &a = ShapeOf(first), &b = ShapeOf(second);
    point.m_partId0 = a.body ? a.childIndex : 0;
    point.m_partId1 = b.body ? b.childIndex : 0;
    // Friction of 0.4 against 0.9 gives 0.6, and zero on either side gives none; for bounce the
    // livelier side wins.
    point.m_combinedFriction = btSqrt(a.collider.friction * b.collider.friction);
    point.m_combinedRestitution = std::max(a.collider.bounce, b.collider.bounce);
    SmoothSeam(point, *first);
    SmoothSeam(point, *second);
    return true;
}

bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    btGjkEpaSolver2::sResults result;  // measured between the shapes without their margins
    // False means that the shapes overlap even without their margins, so there is no distance to
    // compare.
    if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, btVector3(1, 0, 0), result)) return true;
    return result.distance <= a.getMargin() + b.getMargin();
}

struct TriangleOverlap final : btTriangleCallback {
    TriangleOverlap(const btConvexShape& convex, const btTransform& pose) : convex(convex), pose(pose) {}

    void processTriangle(btVector3* corners, int, int) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // The default margin would thicken the triangle and report hits beside it.
        triangle.setMargin(0);
        found = found || ConvexOverlap(convex, pose, triangle, btTransform::getIdentity());
    }

    const btConvexShape& convex;
    btTransform pose;
    bool found = false;
};

}  // namespace

void InstallNarrowPhase(btCollisionDispatcher& dispatcher) {
    dispatcher.setNearCallback(Collide);
    // With this flag, the distance at which a contact is dropped would depend on the size of the
    // shapes.
    dispatcher.setDispatcherFlags(dispatcher.getDispatcherFlags() &
                                  ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
    gCompoundChildShapePairCallback = ChildrenMeet;
    gCompoundCompoundChildShapePairCallback = ChildrenMeet;
    gContactAddedCallback = OnContactAdded;
}

bool Overlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b, const btTransform& poseB) {
    // Puts the convex shape first. What is left as `b` further down must be concave; a compound is
    // neither and may not be passed.
    if (!a.isConvex()) return b.isConvex() && Overlap(b, poseB, a, poseA);
    const auto& convex = static_cast<const btConvexShape&>(a);
    if (b.isConvex()) return ConvexOverlap(convex, poseA, static_cast<const btConvexShape&>(b), poseB);

    // The convex shape is taken into the mesh's frame, so the triangles can be used as they are
    // stored and the box below picks out the few nearby.
    TriangleOverlap triangles(convex, poseB.inverseTimes(poseA));
    btVector3 low, high;
    convex.getAabb(triangles.pose, low, high);
    static_cast<const btConcaveShape&>(b).processAllTriangles(&triangles, low, high);
    return triangles.found;
}

btVector3 ClosestPoint(const btConvexShape& shape, const btTransform& pose, const btVector3& point) {
    const btSphereShape dot(0);
    btGjkEpaSolver2::sResults result;
    const bool isApart = btGjkEpaSolver2::Distance(&shape, pose, &dot, Translation(point), btVector3(1, 0, 0), result);
    if (!isApart || result.distance <= shape.getMargin()) return point;
    // The witness lies on the shape without its margin, so the surface is one margin further on.
    // For a sphere of radius 0.5 with the point 2 from its centre, that is a quarter of the way.
    return result.witnesses[0].lerp(point, shape.getMargin() / result.distance);
}

}  // namespace Engine::Simulation
