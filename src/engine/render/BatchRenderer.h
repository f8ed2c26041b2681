#pragma once

#include "engine/render/MeshRenderer.h"

namespace Engine {

/// Shows one cell of a `StaticBatch`. Where triangles cost more than draw calls, it shows the cell tile by tile, so
/// that less is drawn outside the view and behind what is near.
class BatchRenderer : public MeshRenderer {
public:
    float tileSize = 70.f;  ///< metres

    using MeshRenderer::MeshRenderer;

    void Submit(DrawList& list) override;

private:
    void CutTiles();

    std::vector<std::shared_ptr<Mesh>> tiles;
};

}  // namespace Engine
