/*
 * Turns a triangle mesh into Detour navigation tiles by way of Recast. The constructor measures
 * the bounds and sorts the triangles into one bin per tile; BakeAll then deals the bins out to
 * several threads, where Bake voxelises a bin, outlines its walkable ground and has Pack write the
 * result. A bin also holds the triangles in a border around its tile, so that neighbouring tiles
 * see the same ground at their shared edge. Baking only reads the members, so the threads need no
 * lock.
 */
#include "engine/navigation/TileBaker.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace Engine {
namespace {

constexpr int tileCells = 96;
constexpr int minRegionCells = 16;  ///< smaller islands, such as the top of a bollard, are dropped
// Detour stores at most six corners per polygon.
constexpr int cornersPerPolygon = 6;
constexpr float maxEdgeError = 1.3f;        ///< cells
constexpr float detailSpacing = 8.f;        ///< cells between height samples
constexpr float maxDetailError = 2.f;       ///< cell heights
constexpr unsigned short walkableFlag = 1;  ///< Detour's filters skip polygons without any flag

// Pairs an object with Recast's own free function, so that every early return in Bake releases it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

TileBaker::Tile Pack(rcPolyMesh& polygons, const rcPolyMeshDetail& detail, const NavMeshSettings& settings, int column,
                     int row) {
    // Recast leaves the flags at zero.
    std::fill_n(polygons.flags, polygons.npolys, walkableFlag);

    // The parameters only borrow Recast's arrays. Detour copies them into one block of its own, so
    // both meshes may be freed afterwards.
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    // Detour's second tile index runs along world z, which is the row here.
    params.tileX = column;
    params.tileY = row;
    params.cs = settings.cellSize;
    params.ch = settings.cellHeight;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    TileBaker::Tile tile;
    return dtCreateNavMeshData(&params, &tile.data, &tile.size) ? tile : TileBaker::Tile{};
}

}  // namespace

TileBaker::TileBaker(const MeshData& triangles, const NavMeshSettings& bakeSettings)
    : tileSize(tileCells * bakeSettings.cellSize), vertices(triangles.Positions()), settings(bakeSettings) {
    // Without triangles the bins stay empty and BakeAll returns no tiles.
    if (triangles.empty()) return;

    rcCalcBounds(&vertices[0].x, static_cast<int>(vertices.size()), &boundsMin.x, &boundsMax.x);
    // Lifts a flat floor at the very bottom half a cell off the boundary between two height cells,
    // where rounding could go either way.
    boundsMin.y -= settings.cellHeight * 0.5f;
    boundsMax.y += settings.agentHeight;
    radiusCells = static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize));
    // With a radius of 0.5 m and cells of 0.2 m, the radius takes 3 cells and the border 6.
    // Erosion reaches 3 cells in from the border's outer edge and so stays clear of the tile
    // itself.
    borderCells = radiusCells + 3;
    // The division rounds down, so one more tile covers the remainder: 40 m in tiles of 19.2 m
    // gives 2 + 1 = 3 columns.
    columns = static_cast<int>((boundsMax.x - boundsMin.x) / tileSize) + 1;
    rows = static_cast<int>((boundsMax.z - boundsMin.z) / tileSize) + 1;
    SortIntoBins(triangles.indices);
}

void TileBaker::SortIntoBins(const std::vector<uint32_t>& indices) {
    const float border = static_cast<float>(borderCells) * settings.cellSize;
    const float minNormalY = std::cos(glm::radians(settings.maxSlope));
    const auto tileAt = [&](float offset, int count) {
        return std::clamp(static_cast<int>(offset / tileSize), 0, count - 1);
    };

    // Bins lie row by row; Bake recovers row and column from the index in the same way.
    bins.resize(static_cast<size_t>(columns) * rows);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
        const Vec3 normal = glm::cross(b - a, c - a);
        // The cross product's length cancels out, so nothing is normalised, and a triangle without
        // area fails as 0 > 0. The absolute value makes the winding irrelevant.
        const bool walkable = std::abs(normal.y) > minNormalY * glm::length(normal) && a.y <= settings.maxHeight;
        // Widened by the border, a triangle may land in several bins. With tiles of 19.2 m and a
        // border of 1.2 m, one from x = 18.5 to 19 reaches from 17.3 to 20.2, hence columns 0 and
        // 1.
        const Vec3 low = glm::min(a, glm::min(b, c)) - boundsMin - border;
        const Vec3 high = glm::max(a, glm::max(b, c)) - boundsMin + border;
        for (int row = tileAt(low.z, rows); row <= tileAt(high.z, rows); ++row) {
            for (int column = tileAt(low.x, columns); column <= tileAt(high.x, columns); ++column) {
                Bin& bin = bins[row * columns + column];
                bin.indices.insert(bin.indices.end(), &indices[i], &indices[i] + 3);
                // Steep triangles are kept as well, since they still block the way and take up
                // headroom.
                bin.areas.push_back(walkable ? RC_WALKABLE_AREA : RC_NULL_AREA);
            }
        }
    }
}

std::vector<TileBaker::Tile> TileBaker::BakeAll() const {
    std::vector<Tile> tiles(bins.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // Each index is drawn once, so no two threads write the same slot, and the tiles keep
        // their order whichever finishes first.
        for (size_t index = next++; index < tiles.size(); index = next++) tiles[index] = Bake(static_cast<int>(index));
    };

    // The calling thread works too: 8 cores and 3 tiles start 2 threads. If the core count is
    // reported as 0, it does everything alone.
    const size_t threadCount = std::min<size_t>(std::thread::hardware_concurrency(), tiles.size());
    std::vector<std::thread> threads;
    while (threads.size() + 1 < threadCount) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
    return tiles;
}

TileBaker::Tile TileBaker::Bake(int index) const {
    const Bin& bin = bins[index];
    if (bin.areas.empty()) return {};

    const int column = index % columns, row = index / columns;
    const int cells = tileCells + 2 * borderCells;
    // Headroom rounds up and climb rounds down, so neither is overstated: with cells 0.25 m high,
    // 1.9 m becomes 8 cells and 0.4 m becomes 1.
    const int height = static_cast<int>(std::ceil(settings.agentHeight / settings.cellHeight));
    const int climb = static_cast<int>(settings.maxClimb / settings.cellHeight);
    const float border = static_cast<float>(borderCells) * settings.cellSize;
    const Vec3 low = boundsMin + Vec3(column, 0, row) * tileSize - Vec3(border, 0, border);
    const Vec3 high(low.x + tileSize + 2 * border, boundsMax.y, low.z + tileSize + 2 * border);

    rcContext context(false);
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *solid, cells, cells, &low.x, &high.x, settings.cellSize, settings.cellHeight) ||
        !rcRasterizeTriangles(&context, &vertices[0].x, static_cast<int>(vertices.size()), bin.indices.data(),
                              bin.areas.data(), static_cast<int>(bin.areas.size()), *solid, climb))
        return {};
    // The order matters: the first filter makes low obstacles such as kerbs walkable, and the
    // second takes that back wherever the headroom is too low.
    rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context, height, *solid);

    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Each step reads what the one before it built, and the first failure ends the chain. Erosion
    // by the agent's radius lets its centre follow the polygon edges without its body touching a
    // wall. A tile without polygons stops before the detail mesh and comes back empty.
    const bool built = rcBuildCompactHeightfield(&context, height, climb, *solid, *open) &&
                       rcErodeWalkableArea(&context, radiusCells, *open) &&
                       rcBuildLayerRegions(&context, *open, borderCells, minRegionCells) &&
                       rcBuildContours(&context, *open, maxEdgeError, tileCells / 3, *contours) &&
                       rcBuildPolyMesh(&context, *contours, cornersPerPolygon, *polygons) && polygons->npolys > 0 &&
                       rcBuildPolyMeshDetail(&context, *polygons, *open, detailSpacing * settings.cellSize,
                                             maxDetailError * settings.cellHeight, *detail);
    return built ? Pack(*polygons, *detail, settings, column, row) : Tile{};
}

}  // namespace Engine
