// Which of the rider's inputs reach the physics in which state; the nitro and the jump.

#include "bike/control/BikeControlConnecter.h"
#include "bike/control/BikeInputConnect.h"
#include "bike/physics/BikePhysics.h"

namespace Game {
namespace {

constexpr float BurnoutSpeed = 1.f;  ///< m/s below which the hand brake spins the rear wheel on the spot

}  // namespace

// The value is remembered in every state but passed on only while `Running`.
void BikeControlConnecter::setHorizontalInput(float value) {
    _horizontalInput = value;
    if (_state == CharacterState::Running) input->Horizontal = value;
}

void BikeControlConnecter::setForwardInput(float value) {
    _forwardInput = value;
    if (_state == CharacterState::Running) input->Acceleration = value;
    if (_state != CharacterState::Ready) return;
    // At the start line the throttle only makes smoke.
    if (value > 0.f) {
        // Any throttle above zero counts as a full hand brake here. On a standing bike with both
        // wheels down, that call also sets throttle and brake to 1.
        setHandBrakeInput(1.f);
    } else if (_handBrakeInput == 0.f) {
        input->Acceleration = input->BrakeReverse = 0.f;
    }
}

void BikeControlConnecter::setBackInput(float value) {
    _backInput = value;
    if (_state == CharacterState::Running) input->BrakeReverse = value;
}

// Unlike the other inputs, this one reaches the physics in every state.
void BikeControlConnecter::setFrontBrakeInput(float value) {
    input->FrontBrake = _frontBrakeInput = value;
}

void BikeControlConnecter::setHandBrakeInput(float value) {
    _handBrakeInput = value;
    // In other states `input->HandBrake` stays as it was, so the brake that `ReleaseControls` put
    // on holds.
    if (_state != CharacterState::Ready && _state != CharacterState::Running) return;
    const BikePhysics& bike = *bikeController;
    // Only a value of exactly 1 starts the burnout; 0.9 merely brakes. At 0.5 m/s with both wheels
    // grounded it starts, at 1 m/s it does not.
    if (value == 1.f && bike.localBikeVelocity.z < BurnoutSpeed && bike.frontWheelIsGrounded &&
        bike.rearWheelIsGrounded)
        input->Acceleration = input->BrakeReverse = 1.f;
    input->HandBrake = value;
}

void BikeControlConnecter::setWheelieInput(float value) {
    _wheelieInput = value;
    if (_state == CharacterState::Running) input->wheelie = value;
}

// `FrontBrake`, `Boost` and the remembered rider values are left alone. A bike without an input
// component is skipped.
void BikeControlConnecter::ReleaseControls() {
    if (!input) return;
    input->Horizontal = input->Acceleration = input->BrakeReverse = input->wheelie = 0.f;
    input->HandBrake = 1.f;
}

/// The run's player spends the charge.
void BikeControlConnecter::ActivateNitro() {
    // The first and last checks keep a second press from refilling a nitro that is already
    // burning.
    if (isNOSActive || bikeController->InCrash() || vehicleStats->boostAmount() <= 0 || bikeController->InBoost) return;
    bikeController->SetMaxAmount();
    isNOSActive = true;
}

void BikeControlConnecter::HoldNitro() {
    const BikePhysics& bike = *bikeController;
    const bool spent = bike.bikeSettings.nitroSoftEnergy <= 0.f && bike.bikeSettings.nitroEnergy <= 0.f;
    // Blocked controls or two empty energies end the nitro for good, until `ActivateNitro` sets
    // the flag again.
    if (bike.BlockControl || spent) isNOSActive = false;
    // A crash only masks the boost: the flag survives, so the boost returns after the crash if
    // energy is left.
    input->Boost = isNOSActive && !bike.InCrash();
}

void BikeControlConnecter::ActiveSoftBooster(float amount, float force) {
    if (!bikeController->InCrash()) bikeController->ActiveSoftBooster(amount, force);
}

void BikeControlConnecter::Jump() {
    if (!bikeController->InCrash()) bikeController->DoJump();
}

}  // namespace Game
