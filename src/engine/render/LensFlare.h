#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// The glare of a lamp: a glow with a level streak that faces the camera.
class LensFlare : public Renderer {
public:
    Color color;
    float size = 0.5f;  ///< metres across
    float brightness = 1.f;
    bool directional = true;  ///< shows only from in front of its object

    LensFlare();

    Bounds bounds() const override;
    void Submit(DrawList& list) override;
};

}  // namespace Engine
