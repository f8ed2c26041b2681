/*
 * Fits a box in the sun's space around the ground ahead of the camera for each cascade, then
 * renders the casters' depth into one layer of a texture array. `Aim` must come before `Draw`,
 * which culls with the frustums stored there. `Draw` leaves its own framebuffer, viewport, polygon
 * offset and disabled culling in place, so the next pass must set what it needs.
 */
#include "engine/render/pipeline/SunShadows.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

struct Coverage {
    float halfWidth;   ///< metres
    float halfHeight;  ///< metres; a low sun stretches it over the ground
    float ahead;       ///< metres from the camera to the middle
};

// The first covers 34 by 28 metres, the second 240 by 160.
constexpr Coverage Coverages[SunShadows::Cascades] = {{17.f, 14.f, 12.f}, {120.f, 80.f, 90.f}};
constexpr float ReachTowardSun = 240.f;  ///< metres; a tower this far away still casts into the map

}  // namespace

void SunShadows::Aim(const View& view) {
    const Quat toSunSpace = Inverse(LookRotation(-view.atmosphere.toSun));
    // Halves and then shifts by a half, so -1..1 becomes 0..1.
    const Mat4 clipToMap = Compose(Vec3{0.5f}, Quat{}, Vec3{0.5f});
    for (int i = 0; i < Cascades; ++i) {
        const auto [halfWidth, halfHeight, ahead] = Coverages[i];
        const Vec3 half{halfWidth, halfHeight, halfWidth * 1.4f};
        // At a map size of 2000, the first cascade's texel is 34 / 2000 = 0.017 metres wide.
        const Vec3 texel = 2.f * half / float(view.quality.shadowMapSize);
        // Moving by whole texels keeps the edges of shadows from crawling.
        const Vec3 middle = glm::round(toSunSpace * (view.position + view.forward() * ahead) / texel) * texel;
        // The depth range is lopsided: 240 metres on the sun's side, but only 1.4 half widths
        // beyond the middle, which is 23.8 metres for the first cascade.
        const Mat4 worldToClip = glm::ortho(middle.x - half.x, middle.x + half.x, middle.y - half.y, middle.y + half.y,
                                            middle.z - ReachTowardSun, middle.z + half.z) *
                                 glm::mat4_cast(toSunSpace);
        // The frustum takes the clip matrix, since its planes assume -1..1 and not the map's 0..1.
        cascades[i] = {clipToMap * worldToClip, Frustum(worldToClip), texel.x};
    }
}

void SunShadows::Draw(DrawList& list, DrawStatistics& statistics) {
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, maps);
    // `Allocate` works on the bound texture, so the binding above has to come first.
    if (size != list.view().quality.shadowMapSize) Allocate(list.view().quality.shadowMapSize);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size, size);
    glDisable(GL_CULL_FACE);
    // Pushes the stored depth away from the sun, so that lit surfaces do not shadow themselves.
    glPolygonOffset(1.5f, 64.f);
    for (int i = 0; i < Cascades; ++i) {
        // Must precede the clear, which would otherwise wipe the layer attached before.
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, maps, 0, i);
        glClear(GL_DEPTH_BUFFER_BIT);
        const ShadowCasting least = i == 0 ? ShadowCasting::Near : ShadowCasting::Far;
        const auto casts = [&](const DrawItem& item) {
            return item.shadows >= least && cascades[i].frustum.Touches(item.bounds);
        };
        for (const DrawCall& call : list.SelectShapes(casts)) {
            const Shader& shader = Shader::Use(Shader::Source::Shadow, call.isStill() ? 0u : Shader::Moving);
            shader.Set(Shader::Uniform::Cascade, i);
            call.Draw(shader, statistics);
        }
    }
}

void SunShadows::Allocate(int newSize) {
    size = newSize;
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_DEPTH_COMPONENT24, size, size, Cascades, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // The default filter expects mipmaps, and with this single level the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D_ARRAY, axis, GL_CLAMP_TO_EDGE);
}

}  // namespace Engine
