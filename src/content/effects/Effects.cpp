/*
 * Builds particle systems on scene objects and leaves them ready for gameplay code to trigger.
 * `Bursting` sets up a silent one-shot system that the builders then retune, whereas the boost
 * flame, engine smoke and speed lines skip it because they emit as a stream. `Fading`, `Billowing`
 * and `Growing` supply the common curves, with time running from 0 at birth to 1 at death. Systems
 * of the same look share one material, so a change to it through one system shows in the others
 * too.
 */
#include "content/effects/Effects.h"

#include "bike/effects/VFXManager.h"
#include "content/models/kit/Palette.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"

namespace Content {
namespace {

using Shape = ParticleSystem::Shape;

// Tips a child's forward axis to point up, for effects that blow skyward from a level parent.
const Quat Upward = Euler(-90.f, 0.f, 0.f);

// The material is made once, but the two settings below are applied again on every call, so a
// different value set elsewhere lasts only until the next effect is built.
const std::shared_ptr<Material>& Glowing() {
    static const auto material = Material::Additive(Colors::White, Texture::SoftDot());
    material->sortOrder = 1;     // over its own smoke
    material->softDepth = 0.3f;  // metres; a fireball does not show where it cuts the ground
    return material;
}

/// Plain squares.
const std::shared_ptr<Material>& Paper() {
    static const auto material = Material::Transparent();
    return material;
}

// The colour is 70% of the way to `to` by 0.6 of the life, and the remaining 40% mostly fades it
// out. With white for both ends it adds no hue of its own, which leaves that to the palette.
Gradient Fading(Color from, Color to) {
    return {{{0.f, from}, {0.6f, Lerp(from, to, 0.7f)}, {1.f, to.WithAlpha(0.f)}}};
}

// Starting from zero alpha keeps puffs from popping into view: one that lives 2 s is densest at
// 0.24 s, then thins and lightens until it is gone.
Gradient Billowing(Color color, float opacity) {
    return {{{0.f, color.WithAlpha(0.f)}, {0.12f, color.WithAlpha(opacity)}, {1.f, color.Shaded(1.4f).WithAlpha(0.f)}}};
}

// Most of the growth comes early, as in a blast: from 0.5 to 1.6 the curve has already reached
// 1.215 at 0.35 of the life.
Curve Growing(float from, float to) {
    return Curve::Linear({{0.f, from}, {0.35f, Lerp(from, to, 0.65f)}, {1.f, to}});
}

/// A system that throws `count` particles in all directions when it is played.
ParticleSystem& Bursting(SceneObject& object, int count) {
    auto& system = object.AddComponent<ParticleSystem>();
    system.loop = system.playOnEnable = false;
    system.duration = 0.05f;
    // There is exactly one entry here, which `AddRepairBurst` relies on when it edits the front
    // one. A count of 0 makes a system that throws nothing until particles are asked for by
    // number.
    system.bursts = {{.count = count}};
    system.shape = Shape::Sphere;
    system.startRotation = {0.f, 360.f};
    return system;
}

// The smoke sits on the root itself, next to the pool component, and lives up to 2.4 s. That
// outlasts the fire at 1 s and the embers at 1.2 s, so keep it the longest when retuning.
void BuildExplosion(SceneObject& root) {
    ParticleSystem& smoke = Bursting(root, 22);
    smoke.radius = 0.8f;
    smoke.startLifetime = {1.4f, 2.4f};
    smoke.startSpeed = {2.f, 7.f};
    smoke.startSize = {2.f, 3.4f};
    smoke.drag = 1.8f;
    // Negative gravity makes the hot smoke rise; the fire below does the same, more strongly.
    smoke.gravity = -0.35f;
    smoke.colorOverLifetime = Billowing(Palette::Charcoal, 0.8f);
    smoke.sizeOverLifetime = Growing(0.5f, 1.6f);
    root.AddComponent<ParticleReturnPool>();

    // Not additive: in daylight a dump of barrels would add up to plain white.
    ParticleSystem& fire = Bursting(root.AddChild("Fire", {0.f, 0.5f, 0.f}), 30);
    fire.radius = 0.6f;
    fire.startLifetime = {0.3f, 1.f};
    fire.startSpeed = {2.f, 11.f};
    fire.startSize = {1.6f, 3.f};
    fire.drag = 4.f;
    fire.gravity = -0.6f;
    fire.colorOverLifetime = {{{0.f, Palette::WarmLight},
                               {0.15f, Palette::Yellow},
                               {0.45f, Palette::Orange},
                               {0.75f, Palette::Brick.WithAlpha(0.7f)},
                               {1.f, Palette::Charcoal.WithAlpha(0.f)}}};
    fire.sizeOverLifetime = Growing(0.5f, 1.4f);

    // These are ordinary sparks thrown harder and for longer. The overrides must follow the call,
    // which sets its own speed, lifetime and size; the glow, gravity and stretch are kept.
    ParticleSystem& embers = AddSparks(root, 60);
    embers.startSpeed = {8.f, 22.f};
    embers.startLifetime = {0.5f, 1.2f};
    embers.startSize = {0.04f, 0.08f};
}

ParticleSystem& AddBanknotes(SceneObject& parent) {
    // With a burst of 0, playing this system alone shows nothing, so the number of notes has to
    // come with each request to emit.
    ParticleSystem& notes = Bursting(parent.AddChild("Cash", {}, Upward), 0);
    notes.material = Paper();
    notes.shape = Shape::Cone;
    notes.coneAngle = 55.f;
    notes.startLifetime = {0.7f, 1.1f};
    notes.startSpeed = {3.f, 7.f};
    notes.startSize = {0.08f, 0.13f};
    notes.spin = {-400.f, 400.f};
    notes.gravity = 0.7f;
    notes.drag = 1.f;
    notes.palette = {Palette::Green, Palette::Gold, Palette::Grass};
    notes.colorOverLifetime = Fading(Colors::White, Colors::White);
    return notes;
}

}  // namespace

ParticleSystem& AddSparks(SceneObject& parent, int count) {
    ParticleSystem& sparks = Bursting(parent.AddChild("Sparks"), count);
    sparks.material = Glowing();
    sparks.startLifetime = {0.2f, 0.55f};
    sparks.startSpeed = {2.f, 8.f};
    sparks.startSize = {0.04f, 0.07f};
    sparks.gravity = 1.f;
    sparks.stretch = 0.04f;
    sparks.colorOverLifetime = Fading(Palette::WarmLight, Palette::Orange);
    return sparks;
}

ParticleSystem& AddDust(SceneObject& parent) {
    ParticleSystem& dust = Bursting(parent.AddChild("Dust"), 8);
    dust.radius = 0.3f;
    dust.startLifetime = {0.4f, 0.8f};
    dust.startSpeed = {1.f, 3.f};
    dust.startSize = {0.5f, 0.9f};
    // Strong drag stops the puffs close to where they start, so the cloud spreads mainly by
    // growing.
    dust.drag = 3.f;
    dust.colorOverLifetime = Billowing(Palette::Concrete, 0.5f);
    dust.sizeOverLifetime = Growing(0.6f, 1.6f);
    return dust;
}

ParticleSystem& AddRepairBurst(SceneObject& parent) {
    ParticleSystem& glints = Bursting(parent.AddChild("Repair", {0.f, 0.1f, 0.f}, Upward), 14);
    glints.material = Glowing();
    glints.worldSpace = false;
    // The default 0.05 s would end before the later rounds. Five rounds 0.1 s apart start at 0,
    // 0.1, 0.2, 0.3 and 0.4 s, and throw 5 * 14 = 70 glints in all.
    glints.duration = 0.6f;
    glints.bursts.front().cycles = 5;
    glints.bursts.front().interval = 0.1f;
    glints.shape = Shape::Ring;
    glints.radius = 1.1f;
    glints.startLifetime = {0.5f, 0.9f};
    glints.startSpeed = {1.5f, 3.f};
    glints.startSize = {0.08f, 0.16f};
    glints.stretch = 0.12f;
    glints.colorOverLifetime = Fading(Palette::CoolLight, Palette::Green);
    return glints;
}

// A delivery hooks `Play` on this system to its last drop-off, so it must stay silent when its
// object is enabled.
ParticleSystem& AddConfetti(SceneObject& parent, Vec3 position) {
    ParticleSystem& confetti = Bursting(parent.AddChild("Confetti", position, Upward), 120);
    confetti.material = Paper();
    confetti.shape = Shape::Cone;
    confetti.coneAngle = 35.f;
    confetti.startLifetime = {2.f, 3.5f};
    confetti.startSpeed = {8.f, 20.f};
    confetti.startSize = {0.12f, 0.24f};
    confetti.spin = {-500.f, 500.f};
    confetti.gravity = 0.45f;
    confetti.drag = 1.6f;
    confetti.palette = {Palette::Orange, Palette::Yellow, Palette::Teal, Palette::Pink, Palette::White};
    confetti.colorOverLifetime = Fading(Colors::White, Colors::White);
    return confetti;
}

ParticleSystem& AddBackfire(SceneObject& pipe) {
    ParticleSystem& flash = Bursting(pipe.AddChild("Backfire", {0.f, 0.f, 0.08f}), 0);
    flash.material = Glowing();
    // Local space keeps the flash at the pipe of a moving bike. It travels about 2.5 * 0.13 = 0.33
    // m before it dies.
    flash.worldSpace = false;
    flash.shape = Shape::Cone;
    flash.coneAngle = 3.f;
    flash.startLifetime = 0.13f;
    flash.startSpeed = 2.5f;
    flash.startSize = 0.3f;
    flash.stretch = 0.12f;
    flash.colorOverLifetime = Fading(Palette::WarmLight, Palette::Orange);
    return flash;
}

ParticleSystem& AddBoostFlame(SceneObject& pipe) {
    auto& flame = pipe.AddChild("Boost flame").AddComponent<ParticleSystem>();
    flame.material = Glowing();
    // A steady stream rather than a burst, so it is told here not to start by itself. At 110 a
    // second and lives of about 0.135 s, some 15 particles make up the flame at once.
    flame.playOnEnable = flame.worldSpace = false;
    flame.rateOverTime = 110.f;
    flame.coneAngle = 4.f;
    flame.startLifetime = {0.1f, 0.17f};
    flame.startSpeed = {4.f, 6.f};
    flame.startSize = {0.16f, 0.24f};
    flame.stretch = 0.03f;
    flame.colorOverLifetime = {
        {{0.f, Palette::CyanLight}, {0.5f, Palette::Blue}, {1.f, Palette::Violet.WithAlpha(0.f)}}};
    flame.sizeOverLifetime = Curve::Linear({{0.f, 0.6f}, {0.25f, 1.f}, {1.f, 0.3f}});
    return flame;
}

ParticleSystem& AddEngineSmoke(SceneObject& parent, Vec3 position) {
    auto& smoke = parent.AddChild("Engine smoke", position, Upward).AddComponent<ParticleSystem>();
    smoke.radius = 0.15f;
    smoke.startLifetime = {0.8f, 1.4f};
    smoke.startSpeed = {0.5f, 1.2f};
    smoke.startSize = {0.35f, 0.55f};
    // Puffs take on part of the vehicle's speed, so they trail behind it without being left
    // standing where they were born.
    smoke.inheritVelocity = 0.6f;
    smoke.drag = 1.5f;
    smoke.gravity = -0.15f;
    smoke.colorOverLifetime = Billowing(Palette::Charcoal, 0.5f);
    smoke.sizeOverLifetime = Growing(0.6f, 2.4f);
    return smoke;
}

ParticleSystem& AddSpeedLines(SceneObject& parent, Vec3 position) {
    auto& lines = parent.AddChild("Speed lines", position).AddComponent<ParticleSystem>();
    lines.material = Glowing();
    lines.worldSpace = false;
    lines.shape = Shape::Ring;
    lines.radius = 3.4f;
    lines.startLifetime = 0.17f;
    lines.startSpeed = {40.f, 55.f};
    lines.startSize = {0.04f, 0.08f};
    lines.stretch = 0.06f;
    // Both ends of the life are invisible, so streaks neither pop in nor cut off. At 40 to 55 m/s
    // for 0.17 s each runs about 7 to 9 m.
    lines.colorOverLifetime = {{{0.f, Colors::White.WithAlpha(0.f)},
                                {0.6f, Colors::White.WithAlpha(0.55f)},
                                {1.f, Colors::White.WithAlpha(0.f)}}};
    return lines;
}

void BuildSharedEffects(Scene& scene) {
    SceneObject& root = scene.Add("VFXManager");
    auto& manager = root.AddComponent<VFXManager>();
    // The explosion is handed over as a template, built by `BuildExplosion`, while the cash is a
    // single live system under the manager's own object.
    manager.explosionFx = Template("Explosion", BuildExplosion);
    manager.explosionSound = Resources::Load<AudioClip>("Audio/explosion");
    manager.cashCollectFx = AddBanknotes(root);
}

}  // namespace Content
