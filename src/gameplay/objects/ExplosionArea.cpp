/*
 * Sets off a one-time explosion that slows the game, pushes and hurts what is near, and triggers
 * other barrels in range. A collision with something that can take damage starts it, or a
 * neighbour's Blast calls DoExplosion directly. The work is spread over frames by the Blast
 * routine, and the time scale it changes is shared by the whole game.
 */
#include "gameplay/objects/ExplosionArea.h"

#include "bike/effects/VFXManager.h"
#include "core/device/HapticFeedback.h"
#include "engine/render/MeshRenderer.h"

namespace Game {
namespace {

constexpr float BlastTimeScale = 0.25f;
constexpr size_t MostVictims = 20;

/// Leaves a game that an ad has paused as it is.
void SetPace(float scale) {
    if (!Time::IsPaused()) Time::setScale(scale);
}

}  // namespace

void ExplosionArea::OnCollisionEnter(const Collision& collision) {
    // The damage interface may sit on the collider that was hit or on the body that owns it, so
    // both are asked.
    if (collision.collider->GetComponent<IDamageTaken>() ||
        (collision.body && collision.body->GetComponent<IDamageTaken>()))
        DoExplosion();
}

void ExplosionArea::OnDestroy() {
    SetPace(1.f);
}

void ExplosionArea::DoExplosion() {
    // The flag is set before anything else runs, so two barrels in range of each other cannot set
    // each other off again and again.
    if (std::exchange(isExplosion, true)) return;
    OnExplosion.Raise();
    StartRoutine(Blast());
    const auto renderer = GetComponent<MeshRenderer>();
    if (useRustyEffect && renderer && renderer->material->HasProperty(colorRustyName))
        renderer->overrides.SetFloat(colorRustyName, 1.f);
}

Routine ExplosionArea::Blast() {
    co_await Seconds(delayExplosion);
    SetPace(BlastTimeScale);
    VFXManager::Explosion(transform().position());
    HapticFeedback::PlayImpact(ImpactStyle::Heavy);

    std::vector<Ref<Collider>> victims = Physics::OverlapSphere(transform().position() + offset, radius, layer);
    // Caps the work of one blast: of 30 colliders found, the first 20 are handled.
    victims.resize(std::min(victims.size(), MostVictims));
    // One a frame, so that a chain of barrels ripples.
    for (const Ref<Collider>& victim : victims) {
        // The list was taken before the waits, so a victim may have been destroyed by the time its
        // turn comes.
        if (victim && victim->attachedBody()) {
            Push(*victim, *victim->attachedBody());
            SetPace(BlastTimeScale);
            co_await EndOfFrame();
        }
        // Checked afresh, since the push and the frame in between can have removed the victim. The
        // sphere can also find this barrel itself, which is left out.
        if (const auto barrel = victim ? victim->GetComponent<ExplosionArea>() : nullptr;
            barrel && barrel.get() != this) {
            barrel->DoExplosion();
            // Set again at each step because another blast may already be bringing the pace back
            // up.
            SetPace(BlastTimeScale);
            co_await EndOfFrame();
        }
    }

    while (Time::scale() < 1.f) {
        // The min stops the ramp at exactly 1, which ends the loop. While the game is paused
        // SetPace changes nothing.
        SetPace(std::min(Time::scale() + Time::delta(), 1.f));
        co_await NextFrame();
    }
}

void ExplosionArea::Push(Collider& collider, RigidBody& body) const {
    const Vec3 center = transform().position();
    body.AddExplosionForce(force, center, radius);
    // The damage goes to the body's component, at the point of the collider nearest to the centre.
    if (const auto hurt = body.GetComponent<IDamageTaken>())
        hurt->TakeDamge(damage, collider.ClosestPoint(center), force);
}

}  // namespace Game
