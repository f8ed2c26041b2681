#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Offers a baked mesh, in world coordinates, to the queries of one agent type while it is enabled.
class NavSurface : public Component {
public:
    std::shared_ptr<NavMesh> mesh;
    int agentType = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Queries over all enabled surfaces. Without an agent type, every surface answers.
namespace Navigation {

/// The closest point of any surface, when it is no further than `radius` in a straight line.
std::optional<Vec3> NearestPoint(Vec3 point, float radius, std::optional<int> agentType = {});

/// The corners of the way over the surface nearest to `start`, both ends included; `end` may lie off the mesh.
/// Empty when no surface is within `startRadius` of `start`.
std::vector<Vec3> FindPath(Vec3 start, Vec3 end, std::optional<int> agentType = {}, float startRadius = 5.f);

}  // namespace Navigation

/// Tells which way leads from its object's position to a destination. It never moves the object.
class NavAgent : public Component {
public:
    int agentType = 0;
    float speed = 3.5f;      ///< m/s; the length of `desiredVelocity`
    float snapRadius = 5.f;  ///< metres it may stray from the mesh and still count as on it
    std::optional<Vec3> destination;
    /// A way found a few frames ago still leads there: it is found anew after this many frames, as the agent nears its
    /// next turn, or when the destination jumps. 1 finds it every frame.
    int framesPerPlan = 3;

    bool isOnNavMesh() const;
    /// Toward the next corner of the way; zero when disabled, off the mesh, without a destination, or there.
    Vec3 desiredVelocity() const;

private:
    bool WayIsFresh(Vec3 position) const;

    mutable std::vector<Vec3> way;  ///< the corners last found, the foothold first
    mutable Vec3 plannedTo{};
    mutable int plannedAt = 0;  ///< frame
};

}  // namespace Engine
