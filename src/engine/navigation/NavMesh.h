#pragma once

#include "engine/base/MeshData.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

/// The size of whoever moves over a navigation mesh, and how finely the mesh is cut.
struct NavMeshSettings {
    float agentRadius = 0.75f;   ///< metres kept clear of every edge and wall
    float agentHeight = 2.f;     ///< metres of head room needed
    float maxClimb = 0.4f;       ///< metres; the highest step that still connects two surfaces
    float maxSlope = 45.f;       ///< degrees
    float maxHeight = Infinity;  ///< world y above which nothing is walkable, so that a lid keeps the mesh off a place
    float cellSize = 0.75f;      ///< metres; halving it makes the bake four times slower
    float cellHeight = 0.1f;     ///< metres; the mesh floats up to this far above the ground
};

/// The walkable part of some triangles. It never changes once baked, so surfaces may share one.
class NavMesh {
public:
    /// Bakes world-space triangles of either winding. Tiles are baked on all cores; the result does not depend on that.
    static std::shared_ptr<NavMesh> Bake(const MeshData& triangles, const NavMeshSettings& settings = {});
    ~NavMesh();

    /// The closest point of the mesh, when it is no further than `radius` in a straight line.
    std::optional<Vec3> NearestPoint(Vec3 point, float radius) const;

    /// The corners of the shortest way between the mesh points nearest to `start` and `end`, both included. Where the
    /// two are not connected it ends as near as it can. Empty when `start` is more than `startRadius` off the mesh.
    std::vector<Vec3> FindPath(Vec3 start, Vec3 end, float startRadius) const;

private:
    struct Location {
        uint32_t polygon = 0;
        Vec3 point{};
    };

    struct Lookup {
        Vec3 point{};
        float radius = -1.f;
        std::optional<Location> found;
    };

    NavMesh() = default;
    /// Agents ask about the same few points again and again, so the last answers are kept.
    std::optional<Location> Locate(Vec3 point, float radius) const;
    std::optional<Location> Search(Vec3 point, float radius) const;
    bool IsInSight(const Location& from, const Location& to) const;

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    Vec3 boundsMin{}, boundsMax{};
    mutable std::array<Lookup, 32> lookups;
    mutable size_t oldestLookup = 0;
};

}  // namespace Engine
