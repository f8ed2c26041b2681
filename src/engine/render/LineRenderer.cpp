/*
 * Turns a list of points into a ribbon, added straight to the draw list's triangles. `Submit`
 * first measures the whole length, then walks the points again, laying two vertices at each and
 * joining them to the pair before.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/pipeline/DrawList.h"

namespace Engine {

Bounds LineRenderer::bounds() const {
    Bounds box;
    if (points.size() < 2) return box;
    // The widest corner reaches half the width times the mitre's limit of 2, which is the full
    // width.
    for (size_t i = 0; i < points.size(); ++i) box.Add(BoxAround(WorldPoint(i), width));
    return box;
}

void LineRenderer::Submit(DrawList& list) {
    if (points.size() < 2) return;
    const size_t last = points.size() - 1;
    float length = 0.f;
    for (size_t i = 0; i < last; ++i) length += Distance(WorldPoint(i), WorldPoint(i + 1));
    // Points that all coincide would otherwise divide by zero when the gradient is evaluated.
    if (length <= 0.f) return;

    Gradient colors = gradient;
    for (Gradient::Key& key : colors.keys) key.time = Clamp01(key.time);
    const Color tint = overrideColor();

    MeshData& data = list.Triangles(material ? material : list.MaterialFor(nullptr));
    float travelled = 0.f;
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 point = WorldPoint(i);
        const Vec3 incoming = i > 0 ? point - WorldPoint(i - 1) : Vec3{};
        // The sum of two unit directions is 2 long on a straight run, for a mitre of 1, and 1.41
        // at a right angle, for 1.41. Sharper bends stop at 2.
        const Vec3 along = Normalized(incoming) + Normalized(WorldPoint(std::min(i + 1, last)) - point);
        const Vec3 normal = flat ? Axis::Up : Normalized(list.view().position - point);
        // Widened at a bend, so that both stretches keep their width.
        const float mitre = i > 0 && i < last ? 2.f / std::max(Length(along), 1.f) : 1.f;
        const Vec3 side = Normalized(Cross(normal, along)) * width * 0.5f * mitre;
        travelled += Length(incoming);

        const Color color = colors.Evaluate(travelled / length) * tint;
        // Counted from what the list already holds. If that is nothing, the second point has
        // `left` 2, and its triangles are 0, 2, 3 and 0, 3, 1.
        const auto left = uint32_t(data.vertices.size());
        data.vertices.push_back({point - side, normal, {travelled / textureLength, 1.f}, color});
        data.vertices.push_back({point + side, normal, {travelled / textureLength, 0.f}, color});
        if (i > 0) data.indices.insert(data.indices.end(), {left - 2, left, left + 1, left - 2, left + 1, left - 1});
    }
}

Vec3 LineRenderer::WorldPoint(size_t index) const {
    return worldSpace ? points[index] : transform().TransformPoint(points[index]);
}

}  // namespace Engine
