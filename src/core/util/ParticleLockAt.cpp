/*
 * Steers the particles of one system to a target and reports their arrivals. Emit places the
 * emitter, stores the target and starts the system; LateUpdate then pulls the particles each
 * frame, retires those near the end of their life and raises the events. Land ends the flight
 * early with the same events, for waiting code that counts them.
 */
#include "core/util/ParticleLockAt.h"

#include "engine/render/ParticleSystem.h"

namespace Base {
namespace {

constexpr float LastMoment = 0.1f;  ///< seconds of life at which a particle counts as arrived

}  // namespace

void ParticleLockAt::Emit(Ref<Transform> start, Ref<Transform> end) {
    Emit(start, end, {}, false);
}

void ParticleLockAt::Emit(Ref<Transform> start, Ref<Transform> end, const std::vector<Burst>& bursts,
                          bool lookAtTarget) {
    if (!particle) return;
    if (lookAtTarget && end) transform().LookAt(end->position());
    // Takes x and y from the start and keeps the emitter's own depth; without a start it goes to
    // the origin.
    transform().setPosition(start ? Vec3{start->position().x, start->position().y, transform().position().z} : Vec3{});
    target = end;
    // An empty list keeps the bursts the system already has.
    if (!bursts.empty()) particle->bursts = bursts;
    particle->Play();
}

void ParticleLockAt::Land() {
    if (!particle || particle->isStopped()) return;
    // Even a burst that has yet to leave counts as arrived: whoever waits for the first arrival would wait for ever.
    const int alive = int(particle->particles.size());
    // Stopped after the count is read, as clearing empties the list, and before the events, so
    // that a handler may emit anew without losing it.
    particle->Stop(ParticleSystem::Ending::Clear);
    for (int i = 0; i < alive; ++i) OnEmitDone.Raise(alive);
    // Raised once even when no particle was alive.
    OnTarget.Raise(0);
}

void ParticleLockAt::SetStartLifetime(float value) {
    startLifetime = value;
    if (particle) particle->startLifetime = value;
}

void ParticleLockAt::OnEnable() {
    if (!particle) particle = GetComponent<ParticleSystem>();
    // With a range of lifetimes, the longest one becomes the value for all particles.
    if (particle) SetStartLifetime(particle->startLifetime.max);
}

void ParticleLockAt::LateUpdate() {
    // Without a target nothing is steered and no arrival is raised.
    if (!target || !particle || particle->isStopped()) return;
    const Vec3 local = transform().localPosition();
    transform().setLocalPosition({local.x, local.y, target->position().z});

    // By index: a handler may emit more.
    const int alive = int(particle->particles.size());
    // The first bound leaves particles added by a handler to the next frame; the second stops the
    // loop if a handler has shortened the list, as Land does.
    for (int i = 0; i < alive && i < int(particle->particles.size()); ++i) {
        Particle& flying = particle->particles[i];
        if (flying.remainingLifetime < lockAtTime * startLifetime) Pull(flying);
        if (flying.remainingLifetime > LastMoment) continue;
        flying.remainingLifetime = 0.f;
        // Each arrival carries the number alive at the start of this pass, not the number still to
        // come.
        OnEmitDone.Raise(alive);
        if (i == 0) OnTarget.Raise(0);
    }
}

void ParticleLockAt::Pull(Particle& flying) const {
    const Vec3 goal = target->position();
    const float progress = (lockAtTime - flying.remainingLifetime) / lockAtTime;
    flying.position = Lerp(flying.position, {goal.x, goal.y, posZ}, progress);
    if (isRotation) {
        const Vec3 way = goal - transform().position() - flying.position;
        const float heading = std::atan2(-way.y, way.x) * RadToDeg + deltaAngle;
        flying.rotation = Lerp(flying.rotation, heading, progress * Time::delta() * drift);
    }
    // LateUpdate checks the lifetime right after this call, so a particle that gets this close
    // counts as arrived in the same frame.
    if (Distance(goal, flying.position) <= distanceToKill) flying.remainingLifetime = 0.f;
}

}  // namespace Base
