// The bike's life cycle, its inputs and the order of its work. The steps are in the files beside this one.

#include "bike/physics/BikePhysics.h"

#include "bike/camera/CameraController.h"
#include "bike/control/BikeInputConnect.h"
#include "bike/crash/RagdollActivator.h"
#include "bike/physics/SkidmarkController.h"
#include "bike/physics/UiButton_VLK.h"
#include "bike/rider/BikerAnimationTargets.h"

namespace Velkor {
namespace {

// At speed, steering beyond a certain lock scrubs the tyres like a light brake.
constexpr float ScrubSpeed = 50.f;  ///< km/h
constexpr float ScrubLock = 0.7f;
constexpr float ScrubBrake = 0.15f;

// Key and button are equal, and holding both still gives 1. An unassigned key is never asked for.
float Held(Key key, const Ref<UiButton_VLK>& button) {
    return (key != Key::None && Input::IsDown(key)) || (button && button->isPressed) ? 1.f : 0.f;
}

/// From one radius above the axle, along a strut at that angle, to level ground.
float ProbeLength(float radius, float angle) {
    // A radius of 0.3 gives 0.6 for an upright strut and 0.9 at 60 degrees. The angle must stay
    // well below 90, where the length has no bound.
    return radius + radius / std::cos(angle * DegToRad);
}

}  // namespace

void BikePhysics::Awake() {
    // Made before Start, which sets the width of the skid marks.
    CreateSkidmarks();
    CreateTyreSmoke();
    if (bikeReferences.cameraController) bikeReferences.cameraController->object().SetActive(false);
}

void BikePhysics::Start() {
    const BikeReferences& parts = bikeReferences;
    // ApplyGravity supplies the pull itself; with the engine's gravity on, the bike would be
    // pulled twice.
    parts.BikeRb->useGravity = false;
    wasGrounded = bikeIsGrounded;
    bikeSettings.nitroSoftEnergy = 0.f;

    // These lengths are measured once. A radius or strut angle changed later does not reach
    // MeasureCompression.
    maxFrontRaycastDistance = ProbeLength(bikeGeometry.FrontWheelRadius, bikeGeometry.FrontWheelAngle);
    maxRearRaycastDistance = ProbeLength(bikeGeometry.RearWheelRadius, bikeGeometry.RearWheelAngle);
    wheelbase = Distance(parts.FrontWheel->position(), parts.RearWheel->position());
    projectedBikeForward = parts.Rotator->forward();
    projectedBikeUp = parts.Rotator->up();
    const Vec3 mountLine = parts.FrontWheelParent->position() - parts.RearWheelParent->position();
    // The angle between the bike's forward axis and the line through the wheel mounts, taken in
    // the starting pose.
    projectedForwardOffsetAngle = Angle(projectedBikeForward, Normalized(mountLine));

    if (skidmarkController) skidmarkController->SkidmarkWidth = bikeGeometry.RearWheelWidth;
    // Keeps the resting pose of the wheelie pivot, before anything in Update has moved it.
    initWheelAnimationLocalPoint = parts.WheelieTransform->localPosition();
    initWheelAnimationLocalRotate = parts.WheelieTransform->localRotation();
    setCurrentCenterPoint(bikeSettings.centerPoint);
    ReadStartVolumes();
}

void BikePhysics::FixedUpdate() {
    const Vec3 velocity = bikeReferences.BikeRb->velocity();
    // Taken once for the whole step. The steps below read this copy, so they do not see each
    // other's changes to the body's velocity.
    localBikeVelocity = bikeReferences.Rotator->InverseTransformDirection(velocity);
    // A standing bike counts as facing forward.
    direction = localBikeVelocity.z < 0.f ? -1 : 1;
    speedKmh = Length(velocity) * KmhPerMetrePerSecond;

    ApplyGravity();
    // Must come before ApplySuspension, which uses the compression and the snap distance. In the
    // same way SelectGear must precede UpdateEngineSpeed.
    MeasureCompression();
    ApplySuspension();
    ApplyGrip();
    HandleAccelerationAndReverse();
    HandleBurnout();
    SelectGear();
    UpdateEngineSpeed();
    BurnNitro();
}

// Runs once a frame, while the forces run at the fixed step. Between two calls there may be no
// FixedUpdate or several, so what one leaves in a field for the other may be read more than once,
// or not at all.
void BikePhysics::Update() {
    ProbeWheels();
    ReadSurface();
    AlignRotator();

    CurrentSteerInput = steeringInput();
    SteerHandlebars();
    Turn();
    PitchInAir();
    Lean();
    SpinInBurnout();
    HandleWheelie();
    HandleStoppie();
    Level();

    SpinWheels();
    UpdateEngineSound();
    MeasureSlip();
    LaySkidmarks();
    UpdateTyreSmoke();
    UpdateSkidSound();
}

void BikePhysics::OnDestroy() {
    // Removes the whole object that carries the controller, not just the component.
    if (skidmarkController) Destroy(skidmarkController->object());
}

// Right is positive; left and right held together cancel out to 0. With `useInputConnect` on,
// `inputConnect` must be set, here and in the other inputs that follow the switch.
float BikePhysics::steeringInput() const {
    if (useInputConnect) return inputConnect->Horizontal;
    return Held(bikeInput.SteeringRight, bikeInput.SteeringRightButton) -
           Held(bikeInput.SteeringLeft, bikeInput.SteeringLeftButton);
}

float BikePhysics::accelerationInput() const {
    // A wheelie opens the throttle as well: 0.7 and 0.6 together give 1. Keys and buttons do not
    // add it.
    if (useInputConnect) return Clamp01(inputConnect->Acceleration + wheelieInput());
    return Held(bikeInput.Accelerate, bikeInput.AccelerateButton);
}

float BikePhysics::reverseInput() const {
    if (!useInputConnect) return Held(bikeInput.Reverse, bikeInput.ReverseButton);
    const float excessSpeed = std::max(speedKmh - ScrubSpeed, 0.f) / ScrubSpeed;
    const float excessLock = (std::abs(steeringInput()) - ScrubLock) / ScrubLock;
    // Full lock at 100 km/h adds 0.15 * 1 * 0.43, about 0.06, and PedalAcceleration then brakes
    // without the pedal. Up to 50 km/h nothing is added.
    return inputConnect->BrakeReverse + ScrubBrake * excessSpeed * excessLock;
}

float BikePhysics::handbrakeInput() const {
    return useInputConnect ? inputConnect->HandBrake : Held(bikeInput.HandBrake, bikeInput.HandBrakeButton);
}

float BikePhysics::wheelieInput() const {
    return useInputConnect ? inputConnect->wheelie : Held(bikeInput.Wheelie, bikeInput.WheelieButton);
}

float BikePhysics::stoppieInput() const {
    return useInputConnect ? inputConnect->FrontBrake : Held(bikeInput.stoppie, bikeInput.StoppieButton);
}

bool BikePhysics::boostInput() const {
    // Does not look at `useInputConnect`, and has no key or button: without a connection there is
    // no boost from the main store.
    return inputConnect && inputConnect->Boost;
}

bool BikePhysics::InCrash() const {
    // A bike without an activator never counts as crashed.
    return bikeReferences.ragdollActivator && bikeReferences.ragdollActivator->isRagdollActivated;
}

void BikePhysics::ResetBike() {
    if (bikeReferences.ragdollActivator) bikeReferences.ragdollActivator->ReEnableBike();
}

float BikePhysics::GetRagdollSpeed() const {
    // In km/h, and needs the activator to be set.
    return bikeReferences.ragdollActivator->GetBodySpeed() * KmhPerMetrePerSecond;
}

float BikePhysics::mainCharacterRagdollSpeed() const {
    const Ref<RagdollActivator>& crash = bikeReferences.ragdollActivator;
    // In m/s, unlike `GetRagdollSpeed`, and 0 as soon as a link of the chain to the hip is
    // missing.
    return crash && crash->main && crash->main->hipRig ? Length(crash->main->hipRig->velocity()) : 0.f;
}

}  // namespace Velkor
