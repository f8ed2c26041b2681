#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace Engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color32 color;
};

/// Triangles in main memory: what drawing, collision and navigation are all built from.
/// A triangle (a, b, c) faces along Cross(b - a, c - a): it is clockwise as seen from the front.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    bool empty() const { return indices.empty(); }
    size_t triangleCount() const { return indices.size() / 3; }
    Bounds bounds() const;
    std::vector<Vec3> Positions() const {
        std::vector<Vec3> positions;
        positions.reserve(vertices.size());
        for (const Vertex& vertex : vertices) positions.push_back(vertex.position);
        return positions;
    }
    /// Adds a transformed copy; a mirroring matrix keeps the triangles facing outward.
    void Append(const MeshData& other, const Mat4& matrix = Mat4{1.f});
};

}  // namespace Engine
