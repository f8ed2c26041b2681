/*
 * Builds a scene object with constraints to follow a target, and under it the alternatives that
 * `WeatherFX` chooses from. Each drift is a wide box of slow, tumbling particles placed ahead of
 * that object, and stays inactive until chosen.
 */
#include "content/effects/Weather.h"

#include "content/models/kit/Painter.h"
#include "content/models/kit/Palette.h"
#include "engine/animation/Constraints.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/scenery/WeatherFX.h"

namespace Content {
namespace {

/// Two overlapping discs make a leaf or a petal.
void PaintLeaf(Painter& p) {
    // Taking the larger distance keeps only the overlap of the discs: x from 8 to 24, about 29
    // pixels tall, which fits the 32-pixel picture.
    p.Shape({}, p.size(), Colors::White,
            [](Vec2 at) { return std::max(Distance(at, {7.f, 16.f}), Distance(at, {25.f, 16.f})) - 17.f; });
}

SceneObject& AddDrift(SceneObject& parent, std::string name, float size, std::vector<Color> colors) {
    SceneObject& object = parent.AddChild(std::move(name), {0.f, 4.f, 22.f}, Euler(20.f, 80.f, 0.f));
    auto& drift = object.AddComponent<ParticleSystem>();
    drift.material = Material::Transparent(Colors::White, Painter::Lazy(32, 32, PaintLeaf));
    drift.shape = ParticleSystem::Shape::Box;
    drift.boxSize = {30.f, 7.f, 36.f};
    drift.maxParticles = 48;
    drift.rateOverTime = 6.f;
    // Extra particles per metre keep the air filled at speed. At 20 m/s the rate is 6 + 4 = 10 a
    // second, or about 32 alive, under the cap of 48.
    drift.rateOverDistance = 0.2f;
    drift.startLifetime = {2.5f, 4.f};
    drift.startSpeed = {1.f, 2.5f};
    drift.startSize = {size * 0.7f, size};
    drift.startRotation = {0.f, 360.f};
    drift.spin = {-160.f, 160.f};
    drift.gravity = 0.04f;
    drift.palette = std::move(colors);
    const Color unseen = Colors::White.WithAlpha(0.f);
    drift.colorOverLifetime = {{{0.f, unseen}, {0.15f, Colors::White}, {0.8f, Colors::White}, {1.f, unseen}}};
    object.SetActive(false);
    return object;
}

}  // namespace

void BuildWeather(Scene& scene) {
    SceneObject& root = scene.Add("Weather");
    root.AddComponent<PositionConstraint>();
    root.AddComponent<RotationConstraint>();
    root.AddComponent<WeatherFX>().weatherEffects = {
        root.AddChild("Still air"),
        AddDrift(root, "Leaves", 0.22f, {Palette::Gold, Color::Hex(0xD9772B), Palette::Brick}),
        AddDrift(root, "Blossom", 0.15f, {Color::Hex(0xFFC9DD), Palette::White})};
}

}  // namespace Content
