#pragma once

#include "engine/physics/simulation/Bullet.h"

#include <optional>

namespace Engine::Simulation {

/// Makes Bullet's contacts follow each collider's own layer and material, and leave triggers out. A contact point's
/// part numbers become the indices of its colliders in their entries.
void InstallNarrowPhase(btCollisionDispatcher& dispatcher);

/// Whether two shapes share a point. Two hollow meshes never do.
bool Overlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b, const btTransform& poseB);

/// The point of a convex shape nearest to `point`.
btVector3 ClosestPoint(const btConvexShape& shape, const btTransform& pose, const btVector3& point);

}  // namespace Engine::Simulation
