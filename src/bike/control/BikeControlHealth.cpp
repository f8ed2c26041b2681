// Damage, crashes and repair.

#include "bike/control/BikeControlConnecter.h"
#include "bike/crash/RagdollActivator.h"
#include "bike/effects/VFXManager.h"
#include "bike/physics/BikePhysics.h"
#include "core/flow/GameManager.h"

namespace Game {

// `Death` is not among these states, so a wreck loses no more health and cannot explode a second
// time.
bool BikeControlConnecter::CanBeHurt() const {
    using enum CharacterState;
    const GameState game = GameStateManager::CurrentState();
    return (_state == Walking || _state == Ready || _state == Running || _state == Stop) &&
           (game == GameState::Play || game == GameState::None);
}

void BikeControlConnecter::TakeDamage(float damage, bool noSound) {
    if (CanBeHurt()) {
        vehicleStats->setHp(vehicleStats->hp() - damage);
        if (vehicleStats->hp() <= 0.f) {
            setState(CharacterState::Death);
            // A silent kill still enters `Death`, but it ends here, before the slow motion and the
            // explosion.
            if (noSound) return;
            GameManager::StartSlowmotion([] { GameManager::StopSlowmotion(); });
            VFXManager::Explosion(bikeController->transform().position());
        }
    }
    // This stands outside the test above, so a knock that costs no health is still heard.
    if (!noSound) bikeController->PlayCrashSound();
}

void BikeControlConnecter::TakeDamge(int damage, Vec3 hitPoint, float force) {
    TakeDamage(float(damage), false);
    const Vec3 away = Normalized(mTransform().position() - hitPoint);
    ragdollActivator->CheckForceRagdollConsition(-away * Length(bikeController->localBikeVelocity), force);
}

// The countdown starts at zero, so with the default values a bike at 8 health loses its first
// point at once and its eighth, the fatal one, about 14 seconds later.
void BikeControlConnecter::DrainHealth() {
    if (vehicleStats->hp() <= 0.f || vehicleStats->hp() > hpDrainStart) return;
    if (hpDrainCD > 0.f) {
        hpDrainCD -= Time::delta();
        return;
    }
    TakeDamage(1.f, false);
    hpDrainCD = delayHPDrain;
}

void BikeControlConnecter::DoCrash(float scaleForce) {
    ragdollActivator->ActivateRagdoll(mRigidbody().velocity(), scaleForce);
}

void BikeControlConnecter::Repair() {
    vehicleStats->setHp(vehicleStats->maxHP);
    setState(CharacterState::Running);
    bikeController->ResetBike();
    // This has to follow `setHp`, because the saver writes whatever health the stats hold at this
    // moment.
    Save();
    OnRepaired.Raise(this);
}

}  // namespace Game
