/*
 * Builds the Bullet shape of a collider at its full scale and keeps its pose in step with the
 * transform. Changes only mark and queue a shape; Sync later moves it, or builds it anew if it is
 * stale or its scale or body has changed. A solid collider under a body becomes part of that body,
 * while a static collider or a trigger gets a collision object and an entry of its own. Build
 * starts with Detach, so nothing of the former state is left in the world or in the old body.
 */
#include "engine/physics/simulation/Shape.h"

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/World.h"

#include <algorithm>

namespace Engine::Simulation {
namespace {

constexpr btScalar maxSkin = 0.06;     ///< metres
constexpr btScalar edgeRadius = 0.01;  ///< metres; Bullet needs a little rounding on boxes and hulls
constexpr btScalar minHalfSize = 0.001;
// A smaller difference on an axis counts as rounding and causes no rebuild.
constexpr float scaleTolerance = 1e-4f;

std::unique_ptr<btConvexShape> MakeBox(btVector3 halfSize) {
    halfSize.setMax({minHalfSize, minHalfSize, minHalfSize});
    auto box = std::make_unique<btBoxShape>(halfSize);
    // A box's margin lies within its half size, so it must stay smaller than the thinnest side: a
    // half size of 0.01 gets 0.005.
    box->setMargin(std::min(edgeRadius, halfSize[halfSize.minAxis()] / 2));
    return box;
}

// `length` runs between the centres of the two caps, not from tip to tip.
std::unique_ptr<btConvexShape> MakeCapsule(btScalar radius, btScalar length, int axis) {
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, length);
    if (axis == 1) return std::make_unique<btCapsuleShape>(radius, length);
    return std::make_unique<btCapsuleShapeZ>(radius, length);
}

std::unique_ptr<btConvexShape> MakeHull(const CollisionMesh& mesh, Vec3 scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3& vertex : mesh.vertices) hull->addPoint(ToBullet(vertex * scale), false);
    hull->optimizeConvexHull();
    hull->setMargin(edgeRadius);
    // The points were added without updating the bounds, so that is done once here, after the
    // margin, which the bounds include.
    hull->recalcLocalAabb();
    return hull;
}

// A half size of 1 gives the full 0.06, one of 0.05 gives 0.025, so at least half of the thickness
// is left for the core.
btScalar SkinFor(btScalar innerRadius) {
    return std::min(maxSkin, innerRadius / 2);
}

}  // namespace

// Bullet keeps pointers into the mesh's arrays and copies nothing: the mesh must outlive this
// tree, and its arrays must not be resized meanwhile.
MeshTree::MeshTree(CollisionMesh& mesh) {
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh.indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = static_cast<int>(mesh.vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh.vertices.data());
    part.m_vertexStride = sizeof(Vec3);
    part.m_vertexType = PHY_FLOAT;
    triangles.addIndexedMesh(part);
    shape = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
}

Shape::Shape(Collider& collider) : collider(collider) {}

Shape::~Shape() {
    Disable();
}

void Shape::Enable() {
    isEnabled = true;
    entry.id = World::Get().NextId();
    MarkStale();
}

void Shape::Disable() {
    isEnabled = false;
    Detach();
    if (isQueued) World::Get().Forget(*this);
}

void Shape::MarkMoved() {
    // The body has read its own transform as it was shown, so that it will hear of the next change.
    if (!isStale && body && body->isShowing && &collider.transform() == &body->owner.transform()) return;
    // A stale shape has yet to read its layer.
    if (isEnabled) World::Get().Queue(*this, isStale ? ~0u : 1u << layer);
}

void Shape::MarkStale() {
    // Set first, so that MarkMoved can't return early and queues the shape for all layers.
    isStale = true;
    MarkMoved();
}

void Shape::Sync() {
    collider.transform().position();  // a transform tells of its next change only once it has been read
    if (isStale) return Build();

    const Placement placement = Measure();
    // With a body, it is enough that the way up the parents still meets it; without one, a body
    // may have appeared above.
    const bool changedBody = body ? !placement.isUnderBody : FindBody() != nullptr;
    const bool changedScale = glm::any(glm::greaterThan(glm::abs(placement.scale - scale), Vec3(scaleTolerance)));
    if (changedBody || changedScale) return Build();

    const btTransform newPose = ToBullet(placement.position, placement.rotation);
    // A shape may have no form, as with an empty mesh or a body that detects no collisions; then
    // there is nothing to move.
    if (!IsBuilt() || newPose == pose) return;
    pose = newPose;
    // Done before the entry moves, while its bounds still cover the old place: bodies asleep there
    // would not notice that their support has gone.
    if (!body && !entry.isTrigger) World::Get().WakeAround(entry);
    if (object)
        PlaceEntry();
    else
        body->MoveChild(*this);
}

void Shape::Detach() {
    // The order matters: the entry leaves the world while its object exists, the body lets go
    // while the form exists, and the form goes before the mesh whose tree it may point into.
    if (object) World::Get().Remove(entry);
    if (body) body->Release(*this);
    body = nullptr;
    object.reset();
    form.reset();
    core.reset();
    mesh.reset();
    isStale = true;
}

void Shape::PlaceEntry() {
    if (!object) return;
    object->setWorldTransform(WorldPose());
    World::Get().UpdateBounds(entry);
}

btTransform Shape::WorldPose() const {
    return body ? body->Pose() * pose : pose;
}

void Shape::Build() {
    Detach();
    // Only now, since Detach marks the shape stale.
    isStale = false;
    // Comes before Measure, which measures relative to this body.
    body = FindBody();
    layer = collider.object().layer;
    entry.isTrigger = collider.isTrigger;

    const Placement placement = Measure();
    scale = placement.scale;
    pose = ToBullet(placement.position, placement.rotation);
    if (body) body->Adopt(*this);
    // The body knows of the shape all the same, but without a form it stays unbuilt.
    if (body && !body->detectCollisions) return;

    BuildForm();
    if (!form || (body && !entry.isTrigger)) return;

    object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(form.get());
    object->setWorldTransform(WorldPose());
    // Collide asks both sides whether they are awake; an active static object would keep its pairs
    // busy even with a sleeping body.
    object->forceActivationState(ISLAND_SLEEPING);
    entry.object = object.get();
    entry.body = body;
    entry.shapes = {this};
    World::Get().Add(entry);
}

void Shape::BuildForm() {
    const Geometry geometry = collider.Describe();
    // Mirroring makes no difference to boxes, spheres and capsules, whose sizes must be positive;
    // hulls and meshes take the signed scale.
    const Vec3 stretch = glm::abs(scale);
    mesh = geometry.mesh;

    switch (geometry.kind) {
        case Geometry::Kind::Box: {
            const btVector3 halfSize = ToBullet(geometry.halfSize * stretch);
            skin = SkinFor(halfSize[halfSize.minAxis()]);
            form = MakeBox(halfSize);
            // Half sizes of 0.5, 0.02 and 0.5 give a skin of 0.01 and a core of 0.49, 0.01 and
            // 0.49.
            if (body) core = MakeBox(halfSize - btVector3(skin, skin, skin));
            break;
        }
        case Geometry::Kind::Sphere: {
            // A sphere can't be stretched on one axis, so the largest scale counts.
            const btScalar radius = geometry.radius * std::max({stretch.x, stretch.y, stretch.z});
            skin = SkinFor(radius);
            form = std::make_unique<btSphereShape>(radius);
            if (body) core = std::make_unique<btSphereShape>(radius - skin);
            break;
        }
        case Geometry::Kind::Capsule: {
            const int axis = geometry.axis;
            const btScalar radius = geometry.radius * std::max(stretch[(axis + 1) % 3], stretch[(axis + 2) % 3]);
            // A height of 2 with radius 0.5 leaves a length of 1; a height below the diameter
            // leaves 0, which is a sphere.
            const btScalar length = std::max<btScalar>(geometry.height * stretch[axis] - 2 * radius, 0);
            skin = SkinFor(radius);
            form = MakeCapsule(radius, length, axis);
            if (body) core = MakeCapsule(radius - skin, length, axis);
            break;
        }
        case Geometry::Kind::Hull:
            if (!mesh || mesh->vertices.empty()) return;
            skin = maxSkin;
            form = MakeHull(*mesh, scale);
            if (body) core = MakeHull(*mesh, scale * 0.9f);
            break;
        case Geometry::Kind::Mesh:
            if (!mesh || mesh->indices.empty()) return;
            // The tree is built on first use and shared by the colliders of this mesh; each form
            // puts its own scale on top.
            if (!mesh->tree) mesh->tree = std::make_shared<MeshTree>(*mesh);
            form = std::make_unique<btScaledBvhTriangleMeshShape>(mesh->tree->shape.get(), ToBullet(scale));
            break;
    }
    // Shape::Of and the contact callbacks find their way back to the collider through this
    // pointer.
    form->setUserPointer(this);
}

// Composed from local poses, so that it is exact however far the body is from the origin, and whatever frames show.
Shape::Placement Shape::Measure() const {
    const Transform* top = body ? &body->owner.transform() : nullptr;
    Placement result{collider.center, Quat{}, Vec3(1.f), false};
    for (const Transform* node = &collider.transform(); node; node = node->parent().get()) {
        if (node == top) {
            // Rigid bodies have no scale, so the body's own goes into the child's offset and size.
            const Vec3 bodyScale = node->worldScale();
            return {result.position * bodyScale, result.rotation, result.scale * bodyScale, true};
        }
        // Scale, then turn, then shift: a centre at 0.5 in a node scaled by 2 and placed at 1 ends
        // up at 2.
        result.position = node->localPosition() + node->localRotation() * (node->localScale() * result.position);
        result.rotation = node->localRotation() * result.rotation;
        result.scale *= node->localScale();
    }
    // Reached at the root: the pose is the world's if there is no body, and otherwise the collider
    // is no longer under it.
    return result;
}

Body* Shape::FindBody() const {
    return Body::Nearest(&collider.transform());
}

}  // namespace Engine::Simulation
