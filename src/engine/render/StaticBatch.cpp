/*
 * Sorts pieces of scenery into cells by style and place, then gives each cell one renderer with a
 * mesh that is merged later, on demand. The bounds are gathered in `Add`, so they are known before
 * any vertices are joined.
 */
#include "engine/render/StaticBatch.h"

#include "engine/render/BatchRenderer.h"
#include "engine/render/Graphics.h"

namespace Engine {

void StaticBatch::Add(const BatchStyle& style, std::shared_ptr<Mesh> mesh, const Mat4& matrix, Color tint) {
    if (mesh->bounds().empty()) return;
    const Bounds box = mesh->bounds().Transformed(matrix);
    // Rounding down keeps the cells on both sides of zero apart: with cells of 150 metres, a
    // centre at -10 falls in cell -1 and one at 10 in cell 0.
    const Vec3 place = box.center() / style.cellSize;
    Cell& cell = cells[{style.material->instanceId(), style.drawDistance, style.shadows, style.cellSize,
                        FloorToInt(place.x), FloorToInt(place.z)}];
    cell.style = style;
    cell.bounds.Add(box);
    cell.pieces.push_back({std::move(mesh), matrix, tint});
}

void StaticBatch::Build(SceneObject& parent) {
    for (auto& [key, cell] : cells) {
        auto mesh = Mesh::Lazy(cell.bounds, [pieces = std::move(cell.pieces)] { return Merge(pieces); });
        Graphics::Prepare(mesh);
        auto& renderer = parent.AddChild("Batch").AddComponent<BatchRenderer>(std::move(mesh), cell.style.material);
        renderer.drawDistance = cell.style.drawDistance;
        renderer.shadows = cell.style.shadows;
        renderer.tileSize = std::max(renderer.tileSize, cell.style.cellSize / 3.f);
    }
    cells.clear();
}

MeshData StaticBatch::Merge(const std::vector<Piece>& pieces) {
    MeshData merged;
    for (const Piece& piece : pieces) {
        // Marks where this piece starts, so that its tint leaves the earlier ones alone.
        const size_t first = merged.vertices.size();
        merged.Append(piece.mesh->data(), piece.matrix);
        if (piece.tint == Colors::White) continue;
        for (Vertex& vertex : std::span(merged.vertices).subspan(first))
            vertex.color = vertex.color.ToColor() * piece.tint;
    }
    return merged;
}

}  // namespace Engine
