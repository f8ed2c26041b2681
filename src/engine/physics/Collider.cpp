/*
 * Connects collider components to the shapes of the simulation. Enabling, disabling and moving a
 * collider is passed on to its Shape, and each subclass describes its geometry in Describe.
 * Queries bring the world up to date before they read the shape's form and pose.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/NarrowPhase.h"
#include "engine/physics/simulation/Shape.h"
#include "engine/physics/simulation/World.h"

namespace Engine {

using namespace Simulation;

Collider::Collider() : shape(std::make_unique<Shape>(*this)) {}

// Defined here because the header only declares Shape, and unique_ptr needs the whole type to
// delete it.
Collider::~Collider() = default;

Ref<RigidBody> Collider::attachedBody() const {
    // Looked up afresh, so that it also answers for a collider that has just been hidden.
    for (const Transform* node = &transform(); node; node = node->parent().get())
        if (const Ref<RigidBody> body = node->object().GetComponent<RigidBody>()) return body;
    return {};
}

Bounds Collider::bounds() {
    // Has to precede the test below: a collider that was just enabled is read only at the next
    // step or query.
    World::Get().Sync();
    if (!shape->IsBuilt()) return {transform().TransformPoint(center), transform().TransformPoint(center)};
    btVector3 low, high;
    shape->form->getAabb(shape->WorldPose(), low, high);
    return {FromBullet(low), FromBullet(high)};
}

Vec3 Collider::ClosestPoint(Vec3 point) {
    // This call also syncs the world, which the pose used below relies on.
    const Bounds box = bounds();
    if (!shape->IsBuilt() || !shape->form->isConvex()) return box.ClosestPoint(point);
    return FromBullet(
        Simulation::ClosestPoint(static_cast<btConvexShape&>(*shape->form), shape->WorldPose(), ToBullet(point)));
}

void Collider::OnEnable() {
    WatchTransform();
    shape->Enable();
}

void Collider::OnDisable() {
    shape->Disable();
}

void Collider::OnTransformChanged() {
    shape->MarkMoved();
}

Geometry BoxCollider::Describe() const {
    return {.kind = Geometry::Kind::Box, .halfSize = size * 0.5f};
}

Geometry SphereCollider::Describe() const {
    return {.kind = Geometry::Kind::Sphere, .radius = radius};
}

Geometry CapsuleCollider::Describe() const {
    return {.kind = Geometry::Kind::Capsule, .radius = radius, .height = height, .axis = static_cast<int>(along)};
}

Geometry MeshCollider::Describe() const {
    return {.kind = convex ? Geometry::Kind::Hull : Geometry::Kind::Mesh, .mesh = mesh};
}

std::shared_ptr<CollisionMesh> CollisionMesh::Create(const MeshData& triangles) {
    auto mesh = std::make_shared<CollisionMesh>();
    // The mesh keeps its own copy, so `triangles` may change or go afterwards.
    mesh->vertices = triangles.Positions();
    mesh->indices = triangles.indices;
    return mesh;
}

}  // namespace Engine
