#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// A soft dark patch on the ground below its object. It fades with height, and is lighter where the sun casts real
/// shadows.
class BlobShadow : public Renderer {
public:
    Vec2 size{1.3f, 2.8f};  ///< metres across and along the object
    float opacity = 0.6f;
    float maxHeight = 8.f;      ///< metres above the ground at which it is gone
    uint32_t groundLayers = 0;  ///< the layers it is cast onto; with 0 it lies flat at the object's own position

    BlobShadow();

    Bounds bounds() const override;
    void Submit(DrawList& list) override;
};

}  // namespace Engine
