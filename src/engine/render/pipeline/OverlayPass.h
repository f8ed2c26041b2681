#pragma once

#include "engine/render/Overlay.h"
#include "engine/render/pipeline/Gpu.h"

namespace Engine {

/// Draws an overlay into the bound framebuffer.
class OverlayPass {
public:
    OverlayPass();

    void Draw(const Overlay& overlay, int width, int height);

private:
    GlName layout{GlName::Kind::VertexArray};
    GlName vertexBuffer{GlName::Kind::Buffer};
    GlName indexBuffer{GlName::Kind::Buffer};
};

}  // namespace Engine
