#pragma once

#include <memory>
#include <vector>

#include "content/Prelude.h"
#include "content/models/kit/Finish.h"
#include "engine/render/MeshRenderer.h"

namespace Content {

class MeshBuilder;

/// The one material of a finish that everything shares.
const std::shared_ptr<Material>& SharedMaterial(Finish finish);
/// A material of that finish that nothing else uses.
std::shared_ptr<Material> NewMaterial(Finish finish);

/// Finished meshes with their materials. Build one once, keep it, and add it to any number of objects.
class Model {
public:
    struct Piece {
        Finish finish = Finish::Matte;
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        float drawDistance = Infinity;  ///< metres
        ShadowCasting shadows = ShadowCasting::Near;
    };

    std::vector<Piece> pieces;

    Model() = default;
    /// One piece for each finish that was used, in its shared material.
    explicit Model(const MeshBuilder& builder);

    /// The builder's shapes in one material, whatever their finish; for pictures and signs. It casts no shadow.
    Model(const MeshBuilder& builder, const std::shared_ptr<Material>& material);

    /// Takes over another model's pieces.
    Model& Add(const Model& other);
    /// Adds small things that are drawn only within `distance` metres, and cast no shadow.
    Model& AddDetail(const MeshBuilder& builder, float distance);
    Model& SetMaterial(Finish finish, const std::shared_ptr<Material>& material);
    /// Shortens the draw distance of every piece to at most `distance` metres.
    Model& DrawWithin(float distance);

    Bounds bounds() const;
    /// Gives the object a renderer for each piece, and returns it.
    SceneObject& AddTo(SceneObject& object) const;
};

}  // namespace Content
