/*
 * Draws each segment as three strips: a core in full colour between two edges, one pixel wide,
 * that fade to clear and so smooth the outline. Segments that meet at a point share its Across
 * vector, so their corners coincide.
 */
#include "engine/ui/Polyline.h"

#include "engine/ui/UiMesh.h"

namespace Engine {
namespace {

/// Across the line at a point, and longer at a bend, so that the line keeps its width there.
Vec2 Across(const std::vector<Vec2>& points, size_t i) {
    const Vec2 before = i > 0 ? Normalized(points[i] - points[i - 1]) : Vec2{};
    const Vec2 after = i + 1 < points.size() ? Normalized(points[i + 1] - points[i]) : Vec2{};
    // On a straight run this is (2, 0) / 2, of length 1; at a right angle it is (1, 1) / 1, of
    // length 1.41. The floor of 0.5 keeps the length at 2 or less in sharper turns.
    const Vec2 along = (before + after) / std::max(1.f + Dot(before, after), 0.5f);
    return {-along.y, along.x};
}

}  // namespace

void Polyline::Build(UiMesh& mesh) const {
    // For width 4 and pixel 1 the offsets are -2.5, -1.5, 1.5 and 2.5, so half coverage falls at 2
    // on either side.
    const float core = std::max(width - mesh.pixel(), 0.f) * 0.5f;
    const std::array offsets{-core - mesh.pixel(), -core, core, core + mesh.pixel()};
    const std::array colors{color.WithAlpha(0.f), color, color, color.WithAlpha(0.f)};
    mesh.UseColor();
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const std::array across{Across(points, i), Across(points, i + 1)};
        const auto vertex = [&](size_t end, size_t row) {
            return UiMesh::Vertex{points[i + end] + across[end] * offsets[row], colors[row]};
        };
        for (size_t row = 0; row < 3; ++row)
            mesh.AddPolygon(std::array{vertex(0, row), vertex(1, row), vertex(1, row + 1), vertex(0, row + 1)});
    }
}

}  // namespace Engine
