/*
 * Simulates particles on the CPU and draws them as quads that face the camera. The first system to
 * be enabled registers one frame step and one overlay painter, which then serve all the enabled
 * systems. Each step ages the live particles, emits new ones from the rates and bursts, and raises
 * `onStopped` once nothing is left. Particles are stored in the space of the simulation; `Shown`
 * turns a copy into what is seen in the world. `overlayCamera` decides whether `Submit` or `Paint`
 * draws them.
 */
#include "engine/render/ParticleSystem.h"

#include <utility>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/scene/ComponentList.h"
#include "engine/scene/Frame.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

constexpr int OverlayOrder = 10;          ///< above the UI
constexpr float TeleportDistance = 20.f;  ///< metres in one frame; a longer move leaves no trail
constexpr float PuffSoftness = 0.8f;      ///< metres over which a soft dot fades into what is behind it

/// Soft dots are puffs of smoke and dust, which would show a hard line where they cut into the ground.
const std::shared_ptr<Material>& SoftDots() {
    static const std::shared_ptr<Material> puff = [] {
        auto material = Material::Transparent({}, Texture::SoftDot());
        material->softDepth = PuffSoftness;
        return material;
    }();
    return puff;
}

ComponentList<ParticleSystem>& EnabledSystems() {
    static auto& systems = *new ComponentList<ParticleSystem>;
    return systems;
}

/// Half the width and half the height of a particle's quad, in the plane of the screen.
std::pair<Vec2, Vec2> QuadAxes(float size, float rotation, Vec2 streak) {
    // A streak sets the up direction and overrides the rotation. Size 0.2 with a streak of 0.6
    // gives a half width of 0.1 and a half height of 0.4. Without a streak, a rotation of 90 turns
    // up to (1, 0), which is clockwise.
    const float length = Length(streak);
    const Vec2 up = length > 0.f ? streak / length : Vec2{std::sin(rotation * DegToRad), std::cos(rotation * DegToRad)};
    return {Vec2{up.y, -up.x} * size * 0.5f, up * (size + length) * 0.5f};
}

}  // namespace

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop(Ending ending) {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        system->emitting = false;
        if (ending == Ending::Clear) system->particles.clear();
    }
}

void ParticleSystem::Emit(int count) {
    // A stopped system does not follow its object, so the next step would otherwise take the whole
    // way since then for one frame's move.
    if (!running) lastPosition = transform().position();
    for (int i = 0; i < count; ++i) Spawn(transform().position());
    // Without this a stopped system would never age what it just emitted. If nothing was spawned,
    // it stays stopped.
    running = running || !particles.empty();
}

void ParticleSystem::OnEnable() {
    static uint64_t systemsSeeded = 0;
    // The counter doubles as the flag for the first enabling in the process, so it may only be
    // raised after this check. Registering again would step and paint the systems twice.
    if (systemsSeeded == 0) {
        Frame::AddSystem(Frame::Stage::Effects,
                         [] { EnabledSystems().ForEach([](ParticleSystem& system) { system.Step(); }); });
        Overlay::AddPainter(
            [](Overlay& overlay) { EnabledSystems().ForEach([&](ParticleSystem& system) { system.Paint(overlay); }); },
            OverlayOrder);
    }
    random = RandomStream(++systemsSeeded * 7919);
    Renderer::OnEnable();
    EnabledSystems().Add(*this);
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    EnabledSystems().Remove(*this);
    particles.clear();
    emitting = running = false;
}

void ParticleSystem::Begin() {
    if (emitting) return;
    emitting = running = true;
    age = owed = 0.f;
    lastPosition = transform().position();
    ownVelocity = {};
}

void ParticleSystem::Step() {
    if (!running) return;
    const float delta = realTime ? Time::realDelta() : Time::delta();
    const Vec3 position = transform().position();
    Vec3 from = std::exchange(lastPosition, position);
    // After a jump both ends coincide, so the distance rate adds nothing and the velocity to
    // inherit is zero.
    if (Distance(from, position) > TeleportDistance) from = position;
    // While time stands still the last velocity is kept, rather than dividing by zero.
    if (delta > 0.f) ownVelocity = (position - from) / delta;

    // Ageing comes first, so that a new particle is shown at its start with its full lifetime.
    Age(delta);
    if (emitting) EmitOver(delta, from);
    if (emitting || !particles.empty()) return;
    // Cleared before the event, so that a handler may call `Play` and the system keeps running.
    running = false;
    onStopped.Raise();
}

void ParticleSystem::Age(float delta) {
    // Particles in local space need gravity in the object's axes, or they would fall sideways
    // under a tilted object.
    const Vec3 pull =
        (worldSpace ? Physics::gravity : transform().InverseTransformDirection(Physics::gravity)) * gravity;
    // A drag of 30 over 0.05 seconds gives 1 - 1.5; without the floor at 0 the particles would
    // turn back.
    const float kept = std::max(1.f - drag * delta, 0.f);
    for (Particle& particle : particles) {
        particle.remainingLifetime -= delta;
        particle.velocity = (particle.velocity + pull * delta) * kept;
        particle.position += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
    }
    // Keeps the order of the survivors, so `particles` stays oldest first.
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0.f; });
}

void ParticleSystem::EmitOver(float delta, Vec3 from) {
    // The end of a span is exclusive, so a burst on the border of two frames fires once. With a
    // duration of 1, an age of 0.95 and a delta of 0.1, this counts from 0.95 up to 1, and a
    // looping system then counts from 0 up to 0.05.
    int burst = BurstCount(age, std::min(age + delta, duration));
    age += delta;
    if (age >= duration) {
        emitting = loop;
        age = Repeat(age, duration);
        if (loop) burst += BurstCount(0.f, age);
    }
    if (!emissionEnabled) return;

    // Fractions carry over: 50 a second at 0.016 seconds owes 0.8, which spawns nothing, then 1.6,
    // which spawns one and leaves 0.6.
    owed += rateOverTime * delta + rateOverDistance * Distance(from, lastPosition);
    const int steady = FloorToInt(owed);
    owed -= float(steady);
    // Spread along the frame's move, or a fast emitter would leave clumps.
    for (int i = 1; i <= std::min(steady, maxParticles); ++i) Spawn(Lerp(from, lastPosition, float(i) / float(steady)));
    for (int i = 0; i < burst; ++i) Spawn(lastPosition);
}

int ParticleSystem::BurstCount(float from, float to) const {
    int count = 0;
    for (const Burst& burst : bursts) {
        for (int cycle = 0; cycle < burst.cycles; ++cycle) {
            const float time = burst.time + float(cycle) * burst.interval;
            if (time >= from && time < to) count += burst.count;
        }
    }
    return count;
}

void ParticleSystem::Spawn(Vec3 origin) {
    // When the system is full, the new particle is dropped and the old ones live out their time.
    if (int(particles.size()) >= maxParticles) return;
    Vec3 offset;
    Vec3 direction = Axis::Forward;
    SampleShape(offset, direction);

    Particle particle{.position = offset,
                      .velocity = direction * Draw(startSpeed),
                      .startLifetime = Draw(startLifetime),
                      .size = Draw(startSize),
                      .rotation = Draw(startRotation),
                      .spin = Draw(spin),
                      .color = startColor};
    particle.remainingLifetime = particle.startLifetime;
    if (!palette.empty()) particle.color = particle.color * random.Pick(palette);
    if (worldSpace) {
        particle.position = origin + transform().TransformDirection(offset);
        particle.velocity = transform().TransformDirection(particle.velocity) + ownVelocity * inheritVelocity;
    }
    particles.push_back(particle);
}

void ParticleSystem::SampleShape(Vec3& offset, Vec3& direction) {
    const float turn = random.Range(0.f, 2.f * Pi);
    const Vec3 outward{std::cos(turn), std::sin(turn), 0.f};
    // The square root spreads points evenly over a disc: half of them lie beyond 0.71 of the
    // radius, as half of the area does. Without it they would crowd at the centre.
    const float share = std::sqrt(random.Value());
    switch (shape) {
        case Shape::Cone: {
            // One share sets both place and angle, so flight is straight at the centre and leans
            // most at the rim.
            const float spread = coneAngle * DegToRad * share;
            offset = outward * radius * share;
            direction = Axis::Forward * std::cos(spread) + outward * std::sin(spread);
            break;
        }
        case Shape::Sphere:
            direction = random.OnUnitSphere();
            offset = direction * radius * share;
            break;
        case Shape::Circle:
            direction = outward;
            offset = outward * radius * share;
            break;
        case Shape::Ring: offset = outward * radius; break;
        case Shape::Box: offset = (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * boxSize; break;
    }
}

Particle ParticleSystem::Shown(const Particle& particle) const {
    // Runs from 0 at birth to 1 at death: 0.5 seconds left of 2 give 0.75.
    const float lived = InverseLerp(particle.startLifetime, 0.f, particle.remainingLifetime);
    Particle shown = particle;
    shown.color = particle.color * colorOverLifetime.Evaluate(lived);
    if (!sizeOverLifetime.keys.empty()) shown.size *= sizeOverLifetime.Evaluate(lived);
    if (!worldSpace) {
        shown.position = transform().TransformPoint(particle.position);
        shown.velocity = transform().TransformDirection(particle.velocity);
    }
    return shown;
}

Bounds ParticleSystem::bounds() const {
    Bounds box;
    for (const Particle& particle : particles) {
        const Particle shown = Shown(particle);
        box.Add(BoxAround(shown.position, shown.size + Length(shown.velocity) * stretch));
    }
    return box;
}

void ParticleSystem::Submit(DrawList& list) {
    if (overlayCamera) return;
    const std::shared_ptr<Material>& look = material ? material : SoftDots();
    const Quat facing = list.view().rotation;
    const Color tint = overrideColor();
    for (const Particle& particle : particles) {
        const Particle shown = Shown(particle);
        // In perspective, what flies at the camera also streams outward from the middle of the picture.
        const Vec3 place = Inverse(facing) * (shown.position - list.view().position);
        const Vec3 velocity = Inverse(facing) * shown.velocity;
        // A particle at (2, 0, 10) flying at (0, 0, -5) gets a motion of (1, 0), away from the
        // middle. The depth is held at 1 or more, so that streaks beside or behind the camera do
        // not blow up.
        const Vec2 motion = Vec2{velocity} - Vec2{place} * (velocity.z / std::max(place.z, 1.f));
        const auto [right, up] = QuadAxes(shown.size, shown.rotation, motion * stretch);
        // A camera that runs into a particle must not be blinded by it. Streaks are meant to pass close by.
        Color color = shown.color * tint;
        if (stretch <= 0.f) color.a *= InverseLerp(0.8f, 2.f, place.z);
        list.AddQuad(look, shown.position, facing * Vec3{right, 0.f}, facing * Vec3{up, 0.f}, color);
    }
}

void ParticleSystem::Paint(Overlay& overlay) const {
    if (!overlayCamera) return;
    // One style for the whole system lets its quads share a draw call.
    const OverlayStyle style{.texture = material ? material->GetTexture(Property::MainTexture) : Texture::SoftDot(),
                             .additive = material && material->blend == Blend::Additive};
    const Color tint = material ? material->color() : Colors::White;
    const Quat facing = overlayCamera->transform().rotation();
    for (const Particle& particle : particles) {
        const Particle shown = Shown(particle);
        const auto axes = QuadAxes(shown.size, shown.rotation, Vec2{Inverse(facing) * shown.velocity} * stretch);
        const auto corner = [&](Vec2 uv) {
            const Vec2 offset = axes.first * (uv.x * 2.f - 1.f) + axes.second * (uv.y * 2.f - 1.f);
            return OverlayVertex{Vec2{overlayCamera->WorldToScreenPoint(shown.position + facing * Vec3{offset, 0.f})},
                                 uv, shown.color * tint};
        };
        // The corners go round the quad, as `QuadIndices` expects; another order would fold it.
        overlay.Draw(style, std::array{corner({0.f, 0.f}), corner({0.f, 1.f}), corner({1.f, 1.f}), corner({1.f, 0.f})},
                     Overlay::QuadIndices);
    }
}

}  // namespace Engine
