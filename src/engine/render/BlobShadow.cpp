#include "engine/render/BlobShadow.h"

#include "engine/physics/Physics.h"
#include "engine/render/pipeline/DrawList.h"

namespace Engine {
namespace {

constexpr float Lift = 0.035f;       ///< metres; above road markings
constexpr float RayStart = 0.5f;     ///< metres above the object, whose origin may dip into the ground
constexpr float ShareInSun = 0.55f;  ///< of the opacity, where there are real shadows too

std::shared_ptr<Material> MakeShade() {
    auto shade = Material::Transparent(Color::Hex(0x080A14), Texture::SoftDot());
    shade->sortOrder = -5;
    return shade;
}

}  // namespace

BlobShadow::BlobShadow() {
    static const std::shared_ptr<Material> shade = MakeShade();
    material = shade;
    drawDistance = 200.f;
}

Bounds BlobShadow::bounds() const {
    Bounds box = BoxAround(transform().position(), Length(size));
    if (groundLayers != 0) box.min.y -= maxHeight;
    return box;
}

void BlobShadow::Submit(DrawList& list) {
    RayHit ground{.point = transform().position(), .normal = Axis::Up};
    if (groundLayers != 0) {
        const auto hit =
            Physics::Raycast(ground.point + Axis::Up * RayStart, Axis::Down, maxHeight + RayStart, groundLayers);
        if (!hit) return;
        ground = *hit;
    }
    const float nearness = InverseLerp(maxHeight, 0.f, ground.distance - RayStart);
    const float strength = opacity * nearness * (list.view().quality.shadowMapSize > 0 ? ShareInSun : 1.f);
    const Quat lying = LookRotation(ProjectOnPlane(transform().forward(), ground.normal), ground.normal);
    // The dot's rim is nearly clear, so it is drawn larger than the patch should look.
    const Vec2 half = size * Lerp(0.9f, 0.65f, nearness);
    list.AddQuad(material, ground.point + ground.normal * Lift, lying * Axis::Right * half.x,
                 lying * Axis::Forward * half.y, Colors::White.WithAlpha(strength));
}

}  // namespace Engine
