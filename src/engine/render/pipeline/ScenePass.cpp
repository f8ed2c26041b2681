/*
 * Draws a picture's list into a framebuffer: shadows first, then opaque surfaces, the sky, and
 * blended surfaces from far to near. Draw sends the view's constants and the nearest lamps once,
 * and DrawSurface then picks a shader variant for each call from its material, textures, shadows
 * and lamps. The list reuses its buffers at each selection, so the opaque calls are drawn before
 * the blended ones are selected. `isSoft`, `lamps` and `lampData` carry choices made in Draw to
 * the surfaces.
 */
#include "engine/render/pipeline/ScenePass.h"

#include "engine/render/pipeline/Sky.h"

namespace Engine {
namespace {

/// The `View` block of common.glsl.
struct ViewBlock {
    // The fields are matrices and four-component vectors only, which std140 lays out without
    // padding, as C++ does here. Their order has to match the shader block.
    Mat4 viewProjection;
    Mat4 shadowProjection[SunShadows::Cascades];
    Vec4 cameraPosition;
    Vec4 toSun;
    Vec4 sunLight;
    Vec4 skyLight;
    Vec4 groundLight;
    Vec4 zenithColor;
    Vec4 horizonColor;
    Vec4 sunGlowColor;
    Vec4 hazeRange;
    Vec4 shadowScale;
    Vec4 depthRange;
};

// Squaring approximates the step from display colour to linear light: 0.5 becomes 0.25.
Vec4 Linear(Color color) {
    return ToVec4(color * color);
}

uint32_t FeaturesOf(const Material& material) {
    // Both tables are indexed by the enum's value, so a change to the order of Shading or Blend
    // must be made here as well.
    constexpr uint32_t ByShading[] = {Shader::Matte, Shader::Glossy, Shader::Unlit, Shader::Facade};
    constexpr uint32_t ByBlend[] = {0, Shader::Cutout, Shader::Translucent, Shader::Translucent | Shader::Additive};
    return ByShading[size_t(material.shading)] | ByBlend[size_t(material.blend)] |
           (material.hazy ? 0u : Shader::NoHaze);
}

void SetRasterState(const Material& material) {
    material.doubleSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    const auto lift = float(std::min(material.sortOrder, 0));
    // A negative sort order pulls the surface towards the camera, so that marks win over the
    // ground they lie on: -1 gives factor -0.5 and units -4. The factor stops at -1, while the
    // units go on growing. Orders of 0 and above are not moved.
    glPolygonOffset(std::max(lift, -2.f) * 0.5f, lift * 4.f);
    if (material.blend == Blend::Alpha)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (material.blend == Blend::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

// The first item can speak for the whole call, because material and overrides are part of the key
// that items of a call share. The tint may differ between them and goes with the poses.
void SendProperties(const Shader& shader, const DrawItem& item) {
    const auto number = [&](const char* name) { return item.SourceOf(name).GetFloat(name); };
    const PropertyBlock& glow = item.SourceOf(Property::Emission);
    // SourceOf falls back to the material, which may lack the property too; black then adds no
    // light.
    const Color emission = glow.HasProperty(Property::Emission) ? glow.GetColor(Property::Emission) : Colors::Black;
    shader.Set(Shader::Uniform::Emission, ToVec4(emission));
    shader.Set(Shader::Uniform::UvTransform, Vec4{item.material->uvScale, item.material->uvOffset});
    shader.Set(Shader::Uniform::Finish,
               Vec4{number(Property::Gloss), number(Property::Metal), number(Property::Rust), 0.f});
}

/// Near to far, so that hidden pixels are never shaded; but still scenery, which is many calls, keeps to one material
/// at a time, with marks on the ground before the ground.
auto OpaqueOrder(const DrawCall& call) {
    const Material& material = *call.first().material;
    // False sorts before true, so moving things are drawn before still scenery. Their empty id
    // leaves the distance to decide within one sort order.
    return std::tuple(call.isStill(), material.sortOrder, call.isStill() ? material.instanceId() : ObjectId{},
                      call.distance);
}

bool IsSeen(const DrawItem& item, const View& view) {
    // The frustum is tested again because renderers that matter out of view are in the list as
    // well. Haze hides only materials that take part in it.
    return view.frustum.Touches(item.bounds) && !(item.material->hazy && view.IsLostInHaze(item.bounds));
}

std::span<DrawCall> SelectBlended(DrawList& list) {
    const View& view = list.view();
    return list.Select([&](const DrawItem& item) { return item.material->isBlended() && IsSeen(item, view); });
}

bool FadesIntoDepth(std::span<const DrawCall> blended, const View& view) {
    return view.quality.softParticles && !view.orthographic &&
           std::ranges::any_of(blended, [](const DrawCall& call) { return call.first().material->softDepth > 0.f; });
}

}  // namespace

// Asks what Draw will ask later, except for the framebuffer: for framebuffer 0, Draw leaves
// softness off even if this is true. It makes a selection, so calls selected earlier are no longer
// valid.
bool ScenePass::ReadsDepth(DrawList& list) {
    return FadesIntoDepth(SelectBlended(list), list.view());
}

DrawStatistics ScenePass::Draw(DrawList& list, GLuint framebuffer, Color backdrop) {
    const View& view = list.view();
    const bool hasShadows = view.quality.shadowMapSize > 0;
    statistics = {};
    // Must come before SendView, which sends the cascades' matrices.
    if (hasShadows) shadows.Aim(view);
    SendView(view);
    ChooseLamps(view);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Clearing depth obeys this mask, and the end of the last Draw left it off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (hasShadows) shadows.Draw(list, statistics);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, view.width, view.height);
    glClearColor(backdrop.r, backdrop.g, backdrop.b, backdrop.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const auto opaque =
        list.Select([&](const DrawItem& item) { return !item.material->isBlended() && IsSeen(item, view); });
    std::ranges::sort(opaque, {}, OpaqueOrder);
    for (const DrawCall& call : opaque) DrawSurface(call, view);

    // From here on surfaces are tested against depth but do not write it, so blended ones cannot
    // hide each other.
    glDepthMask(GL_FALSE);
    if (view.atmosphere.hasSky && !view.orthographic) Sky::Draw(view, statistics);

    glEnable(GL_BLEND);
    const auto blended = SelectBlended(list);
    // The window's depth may be of any format, so only a picture drawn into a buffer of ours has it to read.
    isSoft = framebuffer != 0 && FadesIntoDepth(blended, view);
    if (isSoft) {
        // The opaque depth is complete by now. A copy is needed because a shader may not read the
        // depth buffer it is being tested against.
        depthCopy.Take(framebuffer, view.width, view.height);
        depthCopy.Bind(DepthUnit);
    }
    // Within one sort order the negated distance puts far calls first: -30 comes before -10.
    std::ranges::sort(blended, {},
                      [](const DrawCall& call) { return std::pair(call.first().material->sortOrder, -call.distance); });
    for (const DrawCall& call : blended) DrawSurface(call, view);
    return statistics;
}

void ScenePass::SendView(const View& view) {
    const Atmosphere& air = view.atmosphere;
    // The block holds the haze's start and the inverse of its length: from 50 to 250 that is 1 /
    // 200 = 0.005. The lower limits on the divisors keep an empty range, a zero-sized view or a
    // shadow map size of 0 from dividing by zero.
    const float hazeStart = air.hazeStart * view.quality.hazeScale;
    const ViewBlock block{
        .viewProjection = view.worldToClip,
        .shadowProjection = {shadows.cascade(0).worldToMap, shadows.cascade(1).worldToMap},
        .cameraPosition = {view.position, 1.f},
        .toSun = {Normalized(air.toSun), 0.f},
        .sunLight = Linear(air.sunColor) * air.sunIntensity,
        .skyLight = Linear(air.skyLight),
        .groundLight = Linear(air.groundLight),
        .zenithColor = ToVec4(air.zenithColor),
        .horizonColor = ToVec4(air.horizonColor),
        .sunGlowColor = ToVec4(air.sunGlowColor),
        .hazeRange = {hazeStart, 1.f / std::max(view.hazeEnd() - hazeStart, 0.01f), 0.f, 0.f},
        .shadowScale = {shadows.cascade(0).texelSize, shadows.cascade(1).texelSize,
                        1.f / float(std::max(view.quality.shadowMapSize, 1)), 0.f},
        .depthRange = {view.depthFromNdc, 1.f / float(std::max(view.width, 1)), 1.f / float(std::max(view.height, 1))},
    };
    // This binds the buffer to slot 0 and also to the general target, which glBufferData then
    // fills.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_DYNAMIC_DRAW);
}

void ScenePass::ChooseLamps(const View& view) {
    const auto distanceTo = [&](const Light* lamp) { return Distance(view.position, lamp->transform().position()); };
    lamps.clear();
    for (const Light* lamp : Light::enabledLights())
        if (lamp->intensity * lamp->color.a > 0.f && distanceTo(lamp) < view.quality.lampDistance)
            lamps.push_back(lamp);
    std::ranges::sort(lamps, {}, distanceTo);
    // They are sorted by distance, so the farthest are dropped.
    if (lamps.size() > MaxLamps) lamps.resize(MaxLamps);

    lampData.clear();
    for (const Light* lamp : lamps) {
        const bool isSpot = lamp->spotAngle < 360.f;
        // The cosine of half the cone: 90 degrees gives cos 45 = 0.707. No cosine is as low as -2,
        // so a lamp that is not a spot has every direction inside its rim.
        const float rim = isSpot ? std::cos(lamp->spotAngle * 0.5f * DegToRad) : -2.f;
        // Fades a lamp out over the last fifth of the distance, so that it does not vanish
        // suddenly: with a limit of 100 it is 1 at 80, 0.5 at 90 and 0 at 100.
        const float fade = InverseLerp(view.quality.lampDistance, view.quality.lampDistance * 0.8f, distanceTo(lamp));
        // Three vectors a lamp, in step with LampCount: place and inverse squared range, light and
        // cone strength, direction and rim.
        lampData.emplace_back(lamp->transform().position(), 1.f / Square(lamp->range));
        lampData.emplace_back(Vec3{Linear(lamp->color)} * lamp->intensity * lamp->color.a * fade,
                              isSpot ? 1.6f / (1.f - rim) : 1.f);
        lampData.emplace_back(lamp->transform().forward(), rim);
    }
}

// Measures to the nearest point of the box, and ignores a spot's direction, so it may say yes to a
// box behind the lamp.
bool ScenePass::IsReachedByLamp(const Bounds& box) const {
    return std::ranges::any_of(lamps, [&](const Light* lamp) {
        const Vec3 place = lamp->transform().position();
        return Distance(place, box.ClosestPoint(place)) < lamp->range;
    });
}

// A feature is reported only when its texture was bound, so the shader never reads what an earlier
// call left in a unit. Decals and rust are looked for on glossy materials alone.
uint32_t ScenePass::BindTextures(const DrawItem& item, const View& view) const {
    const auto bind = [&](const char* property, TextureUnit unit) {
        const auto texture = item.SourceOf(property).GetTexture(property);
        if (texture) texture->Upload().Bind(unit, view.quality.fineTextures);
        return texture != nullptr;
    };
    uint32_t features = bind(Property::MainTexture, MainUnit) ? Shader::Textured : 0u;
    if (item.material->shading != Shading::Glossy) return features;
    if (bind(Property::Decal, DecalUnit)) features |= Shader::Decal;
    if (item.SourceOf(Property::Rust).GetFloat(Property::Rust) > 0.f) {
        Sky::Noise().Upload().Bind(NoiseUnit);
        features |= Shader::Rust;
    }
    return features;
}

void ScenePass::DrawSurface(const DrawCall& call, const View& view) {
    const Material& material = *call.first().material;
    // Without fine textures, a material whose texture is mere grain is drawn matte and binds no
    // texture.
    const bool isPlain = material.textureIsGrain && !view.quality.fineTextures;
    uint32_t features = isPlain ? Shader::Matte : FeaturesOf(material) | BindTextures(call.first(), view);
    if (!call.isStill()) features |= Shader::Moving;
    if (isSoft && material.softDepth > 0.f) features |= Shader::Soft;
    if (material.shading != Shading::Unlit) {
        // Only cascade 1 is tested, so a box outside it gets no shadows even if cascade 0 should
        // reach it.
        if (view.quality.shadowMapSize > 0 && shadows.cascade(1).frustum.Touches(call.bounds))
            features |= Shader::Shadows;
        if (IsReachedByLamp(call.bounds)) features |= Shader::Lamps;
    }

    const Shader& shader = Shader::Use(Shader::Source::Surface, features);
    SetRasterState(material);
    SendProperties(shader, call.first());
    // The feature is set only for a depth above 0, so this cannot divide by zero.
    if (features & Shader::Soft) shader.Set(Shader::Uniform::Softness, Vec4{1.f / material.softDepth, 0.f, 0.f, 0.f});
    if (features & Shader::Lamps) {
        shader.Set(Shader::Uniform::LampCount, int(lamps.size()));
        shader.Set(Shader::Uniform::LampList, lampData);
    }
    call.Draw(shader, statistics);
}

}  // namespace Engine
