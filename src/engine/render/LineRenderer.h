#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// A ribbon through a list of points. The texture's u runs along it and v across. Without a material it is a plain
/// translucent band.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;     ///< otherwise the points are in the object's space
    float width = 0.5f;         ///< metres
    bool flat = true;           ///< lies level like a road marking; otherwise it turns to the camera
    float textureLength = 1.f;  ///< metres of line for one repeat of the texture
    Gradient gradient;          ///< over the line's length; key times count as clamped to 0..1

    Bounds bounds() const override;
    void Submit(DrawList& list) override;

private:
    Vec3 WorldPoint(size_t index) const;
};

}  // namespace Engine
