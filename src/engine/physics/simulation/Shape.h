#pragma once

#include "engine/physics/simulation/Entry.h"
#include "engine/physics/simulation/Geometry.h"

namespace Engine::Simulation {

/// The search tree over a `CollisionMesh`.
struct MeshTree {
    explicit MeshTree(CollisionMesh& mesh);

    btTriangleIndexVertexArray triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

/// The simulated side of a `Collider`: a child of its body's compound, or an entry of its own.
class Shape {
public:
    explicit Shape(Collider& collider);
    ~Shape();

    static Shape& Of(Collider& collider) { return *collider.shape; }
    /// None for the shapes that Bullet makes itself: compounds and single triangles.
    static Shape* Of(const btCollisionShape* shape) { return static_cast<Shape*>(shape->getUserPointer()); }

    void Enable();
    void Disable();
    /// Its transform changed: the pose is taken again at the next step or query.
    void MarkMoved();
    /// Its fields, layer or body changed: it is built anew at the next step or query.
    void MarkStale();
    void Sync();
    /// Takes it out of the world and of its body until it is built again.
    void Detach();
    /// Moves its own entry, if it has one, to where its body or its transform now is.
    void PlaceEntry();

    bool IsBuilt() const { return form != nullptr; }
    btTransform WorldPose() const;

    Collider& collider;
    Body* body = nullptr;
    std::unique_ptr<btCollisionShape> form;
    /// `form` less a thin skin: what a continuous body sweeps, so that it stops just deep enough to make a contact.
    std::unique_ptr<btConvexShape> core;
    btScalar skin = 0;
    btTransform pose;  ///< in its body's frame; in the world's without one
    Entry entry;
    int layer = 0;
    int childIndex = 0;  ///< in its body's compound
    bool isEnabled = false, isQueued = false;

private:
    struct Placement {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        bool isUnderBody;
    };

    void Build();
    void BuildForm();
    Placement Measure() const;
    Body* FindBody() const;

    std::shared_ptr<CollisionMesh> mesh;
    std::unique_ptr<btCollisionObject> object;
    Vec3 scale{1.f};
    bool isStale = true;
};

}  // namespace Engine::Simulation
