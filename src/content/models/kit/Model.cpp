/*
 * Turns the shapes that a builder holds for each finish into pieces, each a mesh with a material,
 * a draw distance and a shadow mode. The constructors make the pieces, the chaining calls change
 * them in place, and AddTo writes them out as renderers. Meshes and materials are held by shared
 * pointer, so models and objects made from one another use the same ones.
 */
#include "content/models/kit/Model.h"

#include "content/models/kit/MeshBuilder.h"

namespace Content {
namespace {

bool CastsShadow(Finish finish) {
    return finish != Finish::Glow && finish != Finish::Glass && finish != Finish::Beam;
}

}  // namespace

std::shared_ptr<Material> NewMaterial(Finish finish) {
    switch (finish) {
        case Finish::Matte: return Material::Matte();
        case Finish::Glossy: return Material::Glossy(Colors::White, 0.75f);
        case Finish::Metal: return Material::Glossy(Colors::White, 0.85f, 0.8f);
        case Finish::Glow: return Material::Unlit();
        case Finish::Glass: {
            auto glass = Material::Glossy(Colors::White.WithAlpha(0.99f), 0.95f);
            glass->doubleSided = true;
            return glass;
        }
        case Finish::Beam: return Material::Additive();
        case Finish::Paint: return Material::Glossy(Palette::Orange, 0.9f);
        case Finish::Rim: return Material::Glossy(Palette::Alloy, 0.8f, 0.4f);
        case Finish::Tyre: return Material::Glossy(Colors::White, 0.15f);
    }
    return nullptr;
}

// A slot is filled at the first request for its finish and keeps that material until the program
// ends. Recolouring the result therefore shows on whatever else uses it; NewMaterial gives one to
// change freely.
const std::shared_ptr<Material>& SharedMaterial(Finish finish) {
    static std::array<std::shared_ptr<Material>, finishCount> materials;
    std::shared_ptr<Material>& material = materials[size_t(finish)];
    if (!material) material = NewMaterial(finish);
    return material;
}

Model::Model(const MeshBuilder& builder) {
    for (size_t i = 0; i < finishCount; ++i) {
        const auto finish = Finish(i);
        // An unused finish makes no piece, so a position in `pieces` does not tell the finish.
        if (builder.Data(finish).empty()) continue;
        pieces.push_back({.finish = finish,
                          .mesh = Mesh::Create(builder.Data(finish)),
                          .material = SharedMaterial(finish),
                          .shadows = CastsShadow(finish) ? ShadowCasting::Near : ShadowCasting::None});
    }
}

Model::Model(const MeshBuilder& builder, const std::shared_ptr<Material>& material) : Model(builder) {
    for (Piece& piece : pieces) {
        piece.material = material;
        piece.shadows = ShadowCasting::None;
    }
}

Model& Model::Add(const Model& other) {
    pieces.insert(pieces.end(), other.pieces.begin(), other.pieces.end());
    return *this;
}

Model& Model::AddDetail(const MeshBuilder& builder, float distance) {
    Model detail(builder);
    // Both settings go on the separate detail model before it is added, so the pieces already here
    // keep their own distance and shadows.
    for (Piece& piece : detail.pieces) piece.shadows = ShadowCasting::None;
    return Add(detail.DrawWithin(distance));
}

Model& Model::SetMaterial(Finish finish, const std::shared_ptr<Material>& material) {
    // Matches the finish a piece was built with, not its present material, so a second call can
    // replace the first.
    for (Piece& piece : pieces)
        if (piece.finish == finish) piece.material = material;
    return *this;
}

Model& Model::DrawWithin(float distance) {
    // The smaller value wins: 30 and then 50 leaves 30.
    for (Piece& piece : pieces) piece.drawDistance = std::min(piece.drawDistance, distance);
    return *this;
}

Bounds Model::bounds() const {
    Bounds all;
    for (const Piece& piece : pieces) all.Add(piece.mesh->bounds());
    return all;
}

SceneObject& Model::AddTo(SceneObject& object) const {
    for (const Piece& piece : pieces) {
        auto& renderer = object.AddComponent<MeshRenderer>(piece.mesh, piece.material);
        renderer.drawDistance = piece.drawDistance;
        renderer.shadows = piece.shadows;
    }
    return object;
}

}  // namespace Content
