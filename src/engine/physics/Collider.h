#pragma once

#include "engine/base/MeshData.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class RigidBody;
namespace Simulation {
struct Geometry;
struct MeshTree;
class Shape;
}  // namespace Simulation

/// A shape that rays and bodies meet. It is part of the nearest rigid body up the hierarchy; without one it is static
/// scenery, which costs nothing until it is moved. Its fields and its object's layer are read at the first step or
/// query after it is enabled: to change them later, disable it and enable it again.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    Vec3 center{0.f};          ///< metres, in the object's axes
    bool isTrigger = false;    ///< reports overlaps and stops nothing; at least one side must belong to a rigid body
    bool raisesEvents = true;  ///< off: neither side hears of its collisions or overlaps
    float friction = 0.6f;     ///< a contact takes the geometric mean of both sides, so 0 on either slides freely
    float bounce = 0.f;        ///< 0..1; a contact takes the larger

    /// The nearest rigid body on this object or above it; empty for static scenery.
    Ref<RigidBody> attachedBody() const;
    /// The world-aligned box around the shape; a point while the collider is disabled.
    Bounds bounds();
    /// The point of the shape nearest to `point`, or `point` itself inside it. A hollow mesh answers with its bounds.
    Vec3 ClosestPoint(Vec3 point);

private:
    friend class Simulation::Shape;
    virtual Simulation::Geometry Describe() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    std::unique_ptr<Simulation::Shape> shape;
};

/// A box around `center`.
class BoxCollider : public Collider {
public:
    Vec3 size{1.f};  ///< metres, edge to edge

    BoxCollider() = default;
    BoxCollider(Vec3 boxCenter, Vec3 boxSize) : size(boxSize) { center = boxCenter; }

private:
    Simulation::Geometry Describe() const override;
};

/// A ball around `center`.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;  ///< metres

private:
    Simulation::Geometry Describe() const override;
};

/// A cylinder with round ends.
class CapsuleCollider : public Collider {
public:
    enum class Along { X, Y, Z };

    float radius = 0.5f;  ///< metres
    float height = 2.f;   ///< metres, tip to tip
    Along along = Along::Y;

private:
    Simulation::Geometry Describe() const override;
};

/// Triangles to collide with, solid from both sides. Colliders that share one also share its search tree.
class CollisionMesh {
public:
    static std::shared_ptr<CollisionMesh> Create(const MeshData& triangles);

    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;

private:
    friend class Simulation::Shape;
    std::shared_ptr<Simulation::MeshTree> tree;
};

/// A triangle mesh. On a dynamic body it must be `convex`.
class MeshCollider : public Collider {
public:
    std::shared_ptr<CollisionMesh> mesh;
    bool convex = false;  ///< use the hull around the vertices

private:
    Simulation::Geometry Describe() const override;
};

}  // namespace Engine
