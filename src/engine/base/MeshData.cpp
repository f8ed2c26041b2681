/*
 * Measures meshes and merges one into another, moving positions, normals and triangle order
 * together so that they stay consistent.
 */
#include "engine/base/MeshData.h"

namespace Engine {

Bounds MeshData::bounds() const {
    Bounds box;
    for (const Vertex& vertex : vertices) box.Add(vertex.position);
    return box;
}

void MeshData::Append(const MeshData& other, const Mat4& matrix) {
    const glm::mat3 linear{matrix};
    const bool mirrored = glm::determinant(linear) < 0.f;
    // The inverse transpose keeps normals perpendicular to their surfaces under uneven scaling.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));

    // Taken before the insertion: it is the offset for the copied indices.
    const auto first = uint32_t(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (size_t i = first; i < vertices.size(); ++i) {
        vertices[i].position = linear * vertices[i].position + Vec3{matrix[3]};
        vertices[i].normal = Normalized(normalMatrix * vertices[i].normal);
    }
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(first + other.indices[i]);
        // Mirroring reverses the winding, so swapping the last two corners restores it.
        indices.push_back(first + other.indices[i + (mirrored ? 2 : 1)]);
        indices.push_back(first + other.indices[i + (mirrored ? 1 : 2)]);
    }
}

}  // namespace Engine
