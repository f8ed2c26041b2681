/*
 * Bakes triangles into a Detour mesh and answers two questions about it: the nearest point, and
 * the way between two points. Both start in `Locate`, which turns a world position into a polygon
 * and a point on it, from a small cache or by `Search`. `FindPath` tries a straight walk first and
 * runs the full search over polygons only when that fails. The queries are const but write to the
 * cache and to Detour's working memory, so calls on one mesh must not overlap on different
 * threads.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/TileBaker.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int maxSearchNodes = 16384;
constexpr int maxPathPolygons = 2048;
constexpr int maxPathCorners = 256;
constexpr float firstSearchRadius = 0.75f;  ///< metres

const dtQueryFilter everyPolygon;

/// Keeps the closest point over all polygons that a box query reports, however many they are.
struct ClosestPolygon final : dtPolyQuery {
    ClosestPolygon(const dtNavMeshQuery& query, Vec3 from) : query(query), from(from) {}

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* candidates, int count) override {
        // Detour hands the candidates over in batches, so the best one is kept in the members from
        // call to call, and in `Search` from one box to the next.
        for (const dtPolyRef candidate : std::span(candidates, count)) {
            Vec3 closest;
            query.closestPointOnPoly(candidate, &from.x, &closest.x, nullptr);
            const float candidateDistance = glm::distance(from, closest);
            if (candidateDistance >= distance) continue;
            distance = candidateDistance;
            polygon = candidate;
            point = closest;
        }
    }

    const dtNavMeshQuery& query;
    Vec3 from;
    dtPolyRef polygon = 0;
    Vec3 point{};
    float distance = Infinity;
};

}  // namespace

std::shared_ptr<NavMesh> NavMesh::Bake(const MeshData& triangles, const NavMeshSettings& settings) {
    const TileBaker baker(triangles, settings);
    std::vector<TileBaker::Tile> tiles = baker.BakeAll();
    std::erase_if(tiles, [](const TileBaker::Tile& tile) { return !tile.data; });

    std::shared_ptr<NavMesh> result(new NavMesh);
    // Without any walkable tile `query` stays null, and `Search` then finds nothing.
    if (tiles.empty()) return result;

    dtNavMeshParams params{};
    std::copy_n(&baker.boundsMin.x, 3, params.orig);
    params.tileWidth = params.tileHeight = baker.tileSize;
    params.maxTiles = static_cast<int>(tiles.size());
    // Detour packs tile number, polygon number and a salt into a 32-bit id, with room for the
    // fullest tile in every tile. `init` fails when fewer than 10 bits are left for the salt: 1024
    // tiles of up to 4096 polygons take 10 + 12 bits and just fit.
    for (const TileBaker::Tile& tile : tiles)
        params.maxPolys = std::max(params.maxPolys, reinterpret_cast<const dtMeshHeader*>(tile.data)->polyCount);

    result->boundsMin = baker.boundsMin;
    result->boundsMax = baker.boundsMax;
    result->mesh = dtAllocNavMesh();
    if (dtStatusFailed(result->mesh->init(&params))) {
        for (const TileBaker::Tile& tile : tiles) dtFree(tile.data);
        throw std::length_error("The navigation mesh has too many polygons; bake it with larger cells");
    }
    // `DT_TILE_FREE_DATA` hands the tile's memory to the mesh, whereas after a failed `init` it
    // still has to be freed by hand.
    for (const TileBaker::Tile& tile : tiles)
        result->mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr);
    result->query = dtAllocNavMeshQuery();
    result->query->init(result->mesh, maxSearchNodes);
    return result;
}

NavMesh::~NavMesh() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float radius) const {
    const auto location = Locate(point, radius);
    return location ? std::optional(location->point) : std::nullopt;
}

std::vector<Vec3> NavMesh::FindPath(Vec3 start, Vec3 end, float startRadius) const {
    const auto from = Locate(start, startRadius);
    const auto to = from ? Locate(end, Infinity) : std::nullopt;
    if (!to) return {};
    if (IsInSight(*from, *to)) return {from->point, to->point};

    std::array<dtPolyRef, maxPathPolygons> corridor;
    int polygonCount = 0;
    query->findPath(from->polygon, to->polygon, &from->point.x, &to->point.x, &everyPolygon, corridor.data(),
                    &polygonCount, maxPathPolygons);
    if (polygonCount == 0) return {};

    std::array<Vec3, maxPathCorners> corners;
    int cornerCount = 0;
    query->findStraightPath(&from->point.x, &to->point.x, corridor.data(), polygonCount, &corners[0].x, nullptr,
                            nullptr, &cornerCount, maxPathCorners);
    return {corners.begin(), corners.begin() + cornerCount};
}

// Detour searches boxes, so the box grows until it holds a point that nothing outside it can beat.
std::optional<NavMesh::Location> NavMesh::Locate(Vec3 point, float radius) const {
    for (const Lookup& lookup : lookups)
        if (lookup.point == point && lookup.radius == radius) return lookup.found;
    // The slots are overwritten in turn, whether or not they were used lately. Misses are stored
    // too, and the initial radius of -1 keeps an unused slot from matching a real request.
    return (lookups[oldestLookup++ % lookups.size()] = {point, radius, Search(point, radius)}).found;
}

std::optional<NavMesh::Location> NavMesh::Search(Vec3 point, float radius) const {
    if (!query || glm::any(glm::isnan(point))) return std::nullopt;

    ClosestPolygon closest(*query, point);
    // A box of half-width `reach` holds everything within that distance, so a hit no further than
    // `reach` is final. A hit at 0.9 m from the first box of 0.75 m might be beaten from outside,
    // so the next box reaches 0.9 m and settles it. With no hit and a radius of 10, the boxes
    // reach 0.75, 3 and 10 m.
    for (float reach = std::min(radius, firstSearchRadius);;
         reach = std::min({reach * 4.f, radius, closest.distance})) {
        // Clipping to the mesh's bounds keeps the box finite even for an infinite radius. A box
        // that misses the bounds ends up with `low` above `high` and is not queried.
        const Vec3 low = glm::max(point - reach, boundsMin), high = glm::min(point + reach, boundsMax);
        if (glm::all(glm::lessThanEqual(low, high))) {
            const Vec3 centre = (low + high) * 0.5f, extents = (high - low) * 0.5f;
            query->queryPolygons(&centre.x, &extents.x, &everyPolygon, &closest);
        }
        if (closest.polygon && closest.distance <= reach) return Location{closest.polygon, closest.point};
        if (reach >= radius) return std::nullopt;
    }
}

bool NavMesh::IsInSight(const Location& from, const Location& to) const {
    std::array<dtPolyRef, 64> crossed;
    int count = 0;
    float fraction = 0.f;
    Vec3 wallNormal;
    // Detour sets the fraction to a huge value when the ray meets no wall. If the ray crosses more
    // polygons than the array holds, the list stops short of the goal, and `FindPath` falls back
    // to the full search.
    query->raycast(from.polygon, &from.point.x, &to.point.x, &everyPolygon, &fraction, &wallNormal.x, crossed.data(),
                   &count, static_cast<int>(crossed.size()));
    // The walk ignores height: it may end on a deck above or below the goal.
    return fraction > 1.f && count > 0 && crossed[count - 1] == to.polygon;
}

}  // namespace Engine
