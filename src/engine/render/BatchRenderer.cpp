/*
 * Draws a mesh whole or, at qualities that cull tiles, as a grid of smaller meshes that are
 * skipped one by one when too far away. The tiles are cut at the first such Submit that finds the
 * mesh in view and then kept, so a later change of `tileSize` has no effect.
 */
#include "engine/render/BatchRenderer.h"

#include <unordered_map>

#include "engine/render/pipeline/DrawList.h"

namespace Engine {

void BatchRenderer::Submit(DrawList& list) {
    const View& view = list.view();
    if (!view.quality.cullsTiles) return MeshRenderer::Submit(list);
    if (!view.frustum.Touches(bounds()) || view.IsLostInHaze(bounds())) return;
    if (tiles.empty()) CutTiles();

    const Mat4 matrix = transform().localToWorld();
    for (const std::shared_ptr<Mesh>& tile : tiles) {
        const Bounds box = tile->bounds().Transformed(matrix);
        if (view.DistanceTo(box) > drawDistance * view.quality.viewScale) continue;
        list.Add({.mesh = tile.get(),
                  .material = material.get(),
                  .matrix = matrix,
                  .tint = material->color(),
                  .bounds = box});
    }
}

void BatchRenderer::CutTiles() {
    struct Tile {
        MeshData data;
        std::unordered_map<uint32_t, uint32_t> newIndices;
    };
    std::map<std::pair<int, int>, Tile> cut;
    const MeshData& whole = mesh->data();
    // Expects three indices to a triangle. Each triangle goes whole to the tile that holds its
    // middle, so tiles may overhang their squares.
    for (size_t first = 0; first < whole.indices.size(); first += 3) {
        const auto corners = std::span(whole.indices).subspan(first, 3);
        Vec3 middle;
        for (const uint32_t index : corners) middle += whole.vertices[index].position / 3.f;
        // Rounds down, not towards zero: with 70 m tiles, x = -10 falls in -1 and x = 150 in 2.
        Tile& tile = cut[{FloorToInt(middle.x / tileSize), FloorToInt(middle.z / tileSize)}];
        for (const uint32_t index : corners) {
            // Corners shared within a tile stay shared; those on a border are copied into each
            // tile.
            const auto [entry, isNew] = tile.newIndices.try_emplace(index, uint32_t(tile.data.vertices.size()));
            if (isNew) tile.data.vertices.push_back(whole.vertices[index]);
            tile.data.indices.push_back(entry->second);
        }
    }
    for (auto& [place, tile] : cut) tiles.push_back(Mesh::Create(std::move(tile.data)));
}

}  // namespace Engine
