#pragma once

#include <map>
#include <tuple>

#include "engine/render/MeshRenderer.h"

namespace Engine {

/// What a piece of static scenery shares with the others of its batch.
struct BatchStyle {
    std::shared_ptr<Material> material;
    float drawDistance = Infinity;  ///< metres at the highest quality
    ShadowCasting shadows = ShadowCasting::Far;
    float cellSize = 150.f;  ///< metres; smaller cells cull better and take more draw calls
};

/// Gathers scenery that never moves into one mesh for each style and square cell of the ground plan. A cell's
/// triangles are merged in the drawn frames after it is built, or when it is first drawn.
class StaticBatch {
public:
    /// A piece goes whole into the cell of its centre.
    void Add(const BatchStyle& style, std::shared_ptr<Mesh> mesh, const Mat4& matrix = Mat4{1.f}, Color tint = {});
    void Add(const BatchStyle& style, MeshData data) { Add(style, Mesh::Create(std::move(data))); }

    /// Adds a child with a renderer for each batch, in the parent's space, and leaves this empty.
    void Build(SceneObject& parent);

private:
    struct Piece {
        std::shared_ptr<Mesh> mesh;
        Mat4 matrix;
        Color tint;
    };
    struct Cell {
        BatchStyle style;
        Bounds bounds;
        std::vector<Piece> pieces;
    };
    using Key = std::tuple<ObjectId, float, ShadowCasting, float, int, int>;

    static MeshData Merge(const std::vector<Piece>& pieces);

    std::map<Key, Cell> cells;
};

}  // namespace Engine
