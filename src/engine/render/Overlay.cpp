/*
 * Gathers the overlay's triangles from registered painters into one vertex and one index list, cut
 * into batches by style. `Collect` starts an empty overlay and runs the painters from the lowest
 * order up; those of equal order run as they were added.
 */
#include "engine/render/Overlay.h"

#include <map>

#include "engine/scene/Lifecycle.h"

namespace Engine {
namespace {

std::multimap<int, Overlay::Painter>& Painters() {
    static auto& painters = *new std::multimap<int, Overlay::Painter>;
    return painters;
}

}  // namespace

void Overlay::AddPainter(Painter painter, int order) {
    Painters().emplace(order, std::move(painter));
}

void Overlay::Draw(const OverlayStyle& style, std::span<const OverlayVertex> newVertices,
                   std::span<const uint32_t> newIndices) {
    if (newIndices.empty()) return;
    // Only the latest batch can grow, which keeps the drawing order: styles A, B, A make three
    // batches.
    if (allBatches.empty() || allBatches.back().style != style) allBatches.push_back({style, int(allIndices.size())});
    allBatches.back().indexCount += int(newIndices.size());
    // Indices count from the caller's own first vertex, so they are shifted before the vertices
    // are appended: with 4 stored, 0 becomes 4.
    for (const uint32_t index : newIndices) allIndices.push_back(uint32_t(allVertices.size()) + index);
    allVertices.insert(allVertices.end(), newVertices.begin(), newVertices.end());
}

Overlay Overlay::Collect() {
    Overlay overlay;
    for (const auto& entry : Painters()) CallSafely([&] { entry.second(overlay); });
    return overlay;
}

}  // namespace Engine
