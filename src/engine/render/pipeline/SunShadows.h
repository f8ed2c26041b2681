#pragma once

#include "engine/render/pipeline/DrawList.h"

namespace Engine {

/// Depth as the sun sees it, in two cascades: a sharp one around the camera and a coarse one for the street ahead.
class SunShadows {
public:
    static constexpr int Cascades = 2;

    struct Cascade {
        Mat4 worldToMap{1.f};  ///< to 0..1 on all three axes
        Frustum frustum;
        float texelSize = 0.f;  ///< metres
    };

    void Aim(const View& view);
    const Cascade& cascade(int index) const { return cascades[index]; }

    /// Leaves the maps bound to their texture unit.
    void Draw(DrawList& list, DrawStatistics& statistics);

private:
    void Allocate(int newSize);

    std::array<Cascade, Cascades> cascades;
    GlName maps{GlName::Kind::Texture};
    GlName framebuffer{GlName::Kind::Framebuffer};
    int size = 0;
};

}  // namespace Engine
