#pragma once

#include "engine/render/Light.h"
#include "engine/render/pipeline/SunShadows.h"

namespace Engine {

/// Draws a finished list: shadow maps, opaque surfaces, the sky, and then what is blended.
class ScenePass {
public:
    /// Where there is no sky, `backdrop` shows.
    DrawStatistics Draw(DrawList& list, GLuint framebuffer, Color backdrop);
    /// Whether the finished list shows a blended surface that fades into the picture's depth, which `Draw` can read
    /// only from a framebuffer of its own and not from the window's.
    static bool ReadsDepth(DrawList& list);

private:
    void SendView(const View& view);
    void ChooseLamps(const View& view);
    void DrawSurface(const DrawCall& call, const View& view);
    /// Binds the item's textures and returns the shader features that they need.
    uint32_t BindTextures(const DrawItem& item, const View& view) const;
    bool IsReachedByLamp(const Bounds& box) const;

    SunShadows shadows;
    DepthCopy depthCopy;
    bool isSoft = false;  ///< this picture's blended surfaces can read its depth
    GlName viewBuffer{GlName::Kind::Buffer};
    std::vector<const Light*> lamps;
    std::vector<Vec4> lampData;
    DrawStatistics statistics;
};

}  // namespace Engine
