#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Camera;
class Overlay;

/// A number drawn evenly between two ends; one number fixes it.
struct Span {
    float min = 0.f;
    float max = 0.f;

    constexpr Span(float value = 0.f) : min(value), max(value) {}
    constexpr Span(float low, float high) : min(low), max(high) {}
};

struct Particle {
    Vec3 position;  ///< in the space of the simulation
    Vec3 velocity;
    float remainingLifetime = 0.f;  ///< seconds; at 0 it goes in the next step
    float startLifetime = 0.f;
    float size = 0.f;      ///< metres
    float rotation = 0.f;  ///< degrees, clockwise
    float spin = 0.f;      ///< degrees a second
    Color color;
};

/// Particles emitted at a time within the system's duration.
struct Burst {
    float time = 0.f;  ///< seconds
    int count = 0;
    int cycles = 1;
    float interval = 0.01f;  ///< seconds between cycles
};

/// Small pictures that are born, fly and fade. Without a material they are soft translucent dots. Systems that share a
/// material share a draw call.
class ParticleSystem : public Renderer {
public:
    enum class Shape {
        Cone,    ///< from a disc of `radius`, along the forward axis and up to `coneAngle` away from it
        Sphere,  ///< from within `radius`, outward
        Circle,  ///< from within `radius` in the xy plane, outward in that plane
        Ring,    ///< from the rim of that circle, along the forward axis
        Box,     ///< from within `boxSize`, along the forward axis
    };
    enum class Ending { StopEmitting, Clear };

    // The system
    float duration = 1.f;  ///< seconds
    bool loop = true;
    bool playOnEnable = true;
    bool worldSpace = true;  ///< particles stay behind when the object moves
    bool realTime = false;   ///< ignores the time scale
    int maxParticles = 200;

    // Emission
    bool emissionEnabled = true;
    float rateOverTime = 0.f;      ///< particles a second
    float rateOverDistance = 0.f;  ///< particles a metre moved
    std::vector<Burst> bursts;
    Shape shape = Shape::Cone;
    float radius = 0.f;      ///< metres
    float coneAngle = 20.f;  ///< degrees
    Vec3 boxSize{1.f};       ///< metres

    // A new particle
    Span startLifetime = 1.f;  ///< seconds
    Span startSpeed = 1.f;     ///< metres a second
    Span startSize = 0.3f;     ///< metres
    Span startRotation;        ///< degrees
    Span spin;                 ///< degrees a second
    Color startColor;
    std::vector<Color> palette;   ///< when not empty, one of these multiplies the start colour
    float inheritVelocity = 0.f;  ///< the share of the object's own velocity that it starts with

    // Its life
    float gravity = 0.f;  ///< times the earth's; below 0 it rises
    float drag = 0.f;     ///< the share of its speed lost in a second
    Gradient colorOverLifetime;
    Curve sizeOverLifetime;  ///< a factor; without keys the size stays

    // Drawing
    float stretch = 0.f;  ///< above 0, a streak along its velocity, as long as this many seconds of flight
    /// When set, the particles are drawn over the UI, where this camera maps them.
    Ref<Camera> overlayCamera;

    /// Raised once when emission has ended and the last particle has died.
    Event<> onStopped;

    /// The live particles, oldest first; they may be changed.
    std::vector<Particle> particles;

    /// These two also reach the systems below this one. Playing a system that is emitting changes nothing.
    void Play();
    void Stop(Ending ending = Ending::StopEmitting);
    /// Works also while stopped or with emission off.
    void Emit(int count);

    bool isEmitting() const { return emitting; }
    /// Not emitting, and with no particle left alive.
    bool isStopped() const { return !running; }

    Bounds bounds() const override;
    void Submit(DrawList& list) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Begin();
    void Step();
    void Age(float delta);
    void EmitOver(float delta, Vec3 from);
    int BurstCount(float from, float to) const;
    void Spawn(Vec3 origin);
    void SampleShape(Vec3& offset, Vec3& direction);
    float Draw(Span span) { return random.Range(span.min, span.max); }
    Particle Shown(const Particle& particle) const;
    void Paint(Overlay& overlay) const;

    RandomStream random;
    bool emitting = false;
    bool running = false;
    float age = 0.f;   ///< seconds into the duration
    float owed = 0.f;  ///< the fraction of a particle that the rates have built up
    Vec3 lastPosition;
    Vec3 ownVelocity;
};

}  // namespace Engine
