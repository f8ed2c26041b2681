#pragma once

#include "core/Prelude.h"

namespace Engine {
class ParticleSystem;
struct Particle;
struct Burst;
}  // namespace Engine

namespace Base {

/// Pulls the particles of a world-space system to a target as their lives run out: coins flying to their counter.
class ParticleLockAt : public Component {
public:
    Ref<Transform> target;
    Ref<ParticleSystem> particle;   ///< the one on this object unless set
    float drift = 10.f;             ///< rate of the turn toward the target, a second
    float deltaAngle = 90.f;        ///< degrees added to a turned particle's heading
    float lockAtTime = 1.f;         ///< the last seconds of life, in which the pull grows to full
    float distanceToKill = 0.025f;  ///< world units
    bool isRotation = false;
    float posZ = 0.f;  ///< depth of the target point

    /// The oldest particle is about to die. It repeats as each in turn becomes the oldest.
    Event<int> OnTarget;
    /// A particle is about to die; gives the number alive.
    Event<int> OnEmitDone;

    /// Plays the system from `start`, or from the origin without one, toward `end`.
    void Emit(Ref<Transform> start, Ref<Transform> end);
    void Emit(Ref<Transform> start, Ref<Transform> end, const std::vector<Burst>& bursts, bool lookAtTarget);
    /// Every particle still in flight arrives now, with the events that its arrival raises; for when what the
    /// particles fly to goes from the screen.
    void Land();
    void SetTargetTransform(Ref<Transform> value) { target = value; }
    float StartLifetime() const { return startLifetime; }
    void SetStartLifetime(float value);

private:
    void OnEnable() override;
    void LateUpdate() override;
    void Pull(Particle& flying) const;

    float startLifetime = 5.f;  ///< seconds
};

}  // namespace Base
