/*
 * Draws a lamp's glare as three quads that share one additive material and lie in the view's
 * plane: a glow, a long thin streak and a small core tinted toward white. `Submit` derives one
 * strength from viewing angle, colour and brightness, and each quad takes its alpha from it.
 */
#include "engine/render/LensFlare.h"

#include "engine/render/pipeline/DrawList.h"

namespace Engine {
namespace {

constexpr float StreakLength = 2.2f;  ///< times the glow's size

}  // namespace

LensFlare::LensFlare() {
    static const std::shared_ptr<Material> glare = Material::Additive({}, Texture::SoftDot());
    material = glare;
    drawDistance = 200.f;
}

Bounds LensFlare::bounds() const {
    // Half the streak's length, the furthest reach of the three quads: 0.55 for a size of 0.5.
    return BoxAround(transform().position(), size * StreakLength * 0.5f);
}

void LensFlare::Submit(DrawList& list) {
    const View& view = list.view();
    const Vec3 toCamera = Normalized(view.position - transform().position());
    // A cosine of 0.45 gives half strength; at 0.1 or below nothing is drawn.
    const float facing = directional ? InverseLerp(0.1f, 0.8f, Dot(toCamera, transform().forward())) : 1.f;
    const float strength = Clamp01(color.a * brightness * facing);
    if (strength <= 0.f) return;

    // Moved toward the camera, or the lamp's own housing would cut through it.
    const Vec3 center = transform().position() + toCamera * std::min(size * 0.5f, 0.3f);
    const Vec3 right = view.right() * size * 0.5f;
    const Vec3 up = view.up() * size * 0.5f;
    list.AddQuad(material, center, right, up, color.WithAlpha(strength * 0.55f));
    list.AddQuad(material, center, right * StreakLength, up * 0.12f, color.WithAlpha(strength * 0.5f));
    list.AddQuad(material, center, right * 0.3f, up * 0.3f, Lerp(color, Colors::White, 0.6f).WithAlpha(strength));
}

}  // namespace Engine
