// The frame: the ground under the wheels, and the bike's heading, bars and lean.

#include "bike/physics/BikePhysics.h"

namespace Velkor {
namespace {

constexpr float DroopRate = 20.f;          ///< 1/s at which a wheel in the air drops
constexpr float FrontWheelRise = 100.f;    ///< metres: the fork has no stop
constexpr float SteeringDeadZone = 0.01f;  ///< radians
constexpr float LeanInputRate = 10.f;      ///< full leans a second

// Covers a share of the remaining angle each frame, so the part starts fast and settles gently: at
// rate 5 and a frame of 0.02 s, a tenth of what is left.
void EaseLocalRotation(Transform& part, Quat target, float rate) {
    part.setLocalRotation(Slerp(part.localRotation(), target, Time::delta() * rate));
}

// The new turn multiplies from the left, so the axis is read in world space and not in the part's
// own.
void TurnAbout(Transform& part, Vec3 worldAxis, float degrees) {
    part.setRotation(AngleAxis(degrees, worldAxis) * part.rotation());
}

// Starting a radius above the mount lets the probe still find ground that has pushed up past the
// mount.
Vec3 ProbeOrigin(const BikePhysics::WheelProbe& wheel) {
    return wheel.mount.position() + wheel.mount.up() * wheel.radius;
}

// The length left over beyond the hit is the wheel's rise: a length of 1.2 m with a hit at 0.9 m
// raises it 0.3 m, unless `maxRise` is less. Without a hit the mesh eases back to its local zero.
std::optional<RayHit> Place(const BikePhysics::WheelProbe& wheel, std::optional<RayHit> hit) {
    wheel.mesh.setLocalPosition(hit ? Axis::Up * std::min(wheel.length - hit->distance, wheel.maxRise)
                                    : Lerp(wheel.mesh.localPosition(), Vec3{}, Time::delta() * DroopRate));
    return hit;
}

}  // namespace

std::optional<RayHit> BikePhysics::PlaceByRay(const WheelProbe& wheel) const {
    return Place(wheel,
                 Physics::Raycast(ProbeOrigin(wheel), -wheel.mount.up(), wheel.length, bikeSettings.drivableLayerMask));
}

std::optional<RayHit> BikePhysics::PlaceBySphereCash(const WheelProbe& wheel) const {
    const float width = bikeGeometry.RearWheelWidth;
    return Place(wheel, Physics::SphereCast(ProbeOrigin(wheel), width / 2.f, -wheel.mount.up(), wheel.length - width,
                                            bikeSettings.drivableLayerMask));
}

// Has to run before `ReadSurface`, which reads these flags and normals. A wheel in the air reports
// world up as its normal, while its last hit is kept.
void BikePhysics::ProbeWheels() {
    const BikeReferences& parts = bikeReferences;
    const auto front = PlaceByRay({*parts.FrontWheelParent, *parts.FrontWheel, maxFrontRaycastDistance,
                                   bikeGeometry.FrontWheelRadius, FrontWheelRise});
    frontWheelIsGrounded = front.has_value();
    groundNormal_front = front ? front->normal : Axis::Up;
    if (front) frontWheelHit = *front;

    const auto rear = PlaceByRay({*parts.RearWheelParent, *parts.RearWheel, maxRearRaycastDistance,
                                  bikeGeometry.RearWheelRadius, bikeGeometry.rearWheelLimitSuppension});
    rearWheelIsGrounded = rear.has_value();
    groundNormal_rear = rear ? rear->normal : Axis::Up;
    if (rear) rearWheelHit = *rear;
}

void BikePhysics::ReadSurface() {
    bikeIsGrounded = frontWheelIsGrounded || rearWheelIsGrounded;
    if (frontWheelIsGrounded && rearWheelIsGrounded) {
        groundNormal = Normalized(groundNormal_front + groundNormal_rear);
    } else {
        // In the air this picks the rear normal, which `ProbeWheels` has then set to world up.
        groundNormal = frontWheelIsGrounded ? groundNormal_front : groundNormal_rear;
    }

    // During a trick the line through the wheels says nothing about the ground.
    const bool onTrickWheel = (rearWheelIsGrounded && isDoingWheelie) || (frontWheelIsGrounded && isDoingStoppie);
    if (bikeIsGrounded && !onTrickWheel) {
        FitToGround();
    } else {
        projectedBikeForward = Normalized(Flat(bikeReferences.Rotator->forward()));
        projectedBikeUp = Axis::Up;
    }

    // Compared with the previous reading, so each landing or take-off raises its event once and
    // not on every frame.
    if (bikeIsGrounded != wasGrounded) (bikeIsGrounded ? bikeEvents.OnGrounded : bikeEvents.OnTakeOff).Raise();
    wasGrounded = bikeIsGrounded;
}

/// Takes the ground's pitch but not its camber.
void BikePhysics::FitToGround() {
    const BikeReferences& parts = bikeReferences;
    const Vec3 right = parts.Rotator->right();
    const Vec3 wheelLine = Normalized(parts.FrontWheel->position() - parts.RearWheel->position());
    // Dropping the part of the line along `right` keeps the fit from yawing the bike.
    projectedBikeForward = Normalized(ProjectOnPlane(wheelLine, right));
    // With a level `right` along x, a ground normal of (0.6, 0.8, 0) loses its x and becomes
    // straight up, so a side slope does not roll the bike.
    const Vec3 up = Normalized(ProjectOnPlane(groundNormal, Normalized(Flat(right))));
    projectedBikeUp = Normalized(ProjectOnPlane(up, projectedBikeForward));
}

void BikePhysics::AlignRotator() {
    if (bikeSettings.canInAirAnimation && wheelieInput() + stoppieInput() != 0.f) return;

    Transform& rotator = *bikeReferences.Rotator;
    // The line through the wheels differs from the heading by a fixed angle, which is taken out
    // here. Otherwise the bike would settle with its nose too high or too low.
    const Vec3 forward = AngleAxis(projectedForwardOffsetAngle, -rotator.right()) * projectedBikeForward;
    const float rate = bikeIsGrounded ? bikeSettings.alignRotatorSpeed_Ground : bikeSettings.alignRotatorSpeed_Air;
    rotator.setRotation(Slerp(rotator.rotation(), LookRotation(forward, projectedBikeUp), rate * Time::delta()));
}

// `Turn` steers by the `currentSteerAngle` set here, while the counter-steer below moves only the
// bars.
void BikePhysics::SteerHandlebars() {
    const float speedShare = std::abs(localBikeVelocity.z) / bikeCurves.maxSpeedApplySteeringCurve;
    currentSteerAngle = bikeSettings.maxTurnAngle * bikeCurves.SteeringCurve.Evaluate(speedShare);

    float lock = currentSteerAngle;
    if (handbrakeInput() > 0.f || isDoingWheelie) {
        const float leanShare = isDoingWheelie ? std::abs(currentLeanAngle / bikeSettings.maxLeanAngle) : 0.f;
        // Half a hand brake with a limit of 20 degrees gives a lock of -10, so the bars point out
        // of the turn.
        lock = std::max(handbrakeInput(), leanShare) * -bikeSettings.maxTurnAngle;  // counter-steer
    }
    EaseLocalRotation(*bikeReferences.BikeSteering, AngleAxis(lock * CurrentSteerInput, Axis::Up),
                      bikeSettings.steeringAnimationSpeed);
}

void BikePhysics::Turn() {
    const BikeSettings& settings = bikeSettings;
    Transform& rotator = *bikeReferences.Rotator;
    steerSmoother = settings.useLerpTurning
                        ? MoveTowards(steerSmoother, CurrentSteerInput, Time::delta() * settings.turnLerpSpeed)
                        : CurrentSteerInput;
    if (!bikeIsGrounded) {
        if (settings.canSteerInAir)
            TurnAbout(rotator, Axis::Up, steerSmoother * Time::delta() * settings.turnSpeedInAir);
        return;
    }

    // From here the turn follows the geometry of two wheels. With a wheelbase of 1.5 m and 20
    // degrees of steer the radius is about 4.1 m, so 10 m/s turns the bike by about 2.4 radians a
    // second. Rolling backward makes the speed negative and reverses the turn.
    const float steer = steerSmoother * currentSteerAngle * DegToRad;
    // Less than about 0.6 degrees counts as straight, which also keeps a zero tangent out of the
    // division below.
    if (std::abs(steer) < SteeringDeadZone) return;
    const bool sliding = handbrakeInput() > 0.f || isDoingStoppie;
    // With a factor of 2, a full pull doubles the rate of turn and half a pull leaves it as it
    // was.
    const float turnFactor = sliding ? settings.driftTurnFactor * std::max(handbrakeInput(), stoppieInput()) : 1.f;
    const float turningRadius = wheelbase / std::tan(steer);
    TurnAbout(rotator, projectedBikeUp, turnFactor * (localBikeVelocity.z / turningRadius) * Time::delta() * RadToDeg);
}

void BikePhysics::Lean() {
    // Steering in the air freezes the lean, but with the input released the bike still rights
    // itself.
    if (CurrentSteerInput != 0.f && !bikeIsGrounded && !bikeSettings.canLeanInAir) return;

    leanSmoother = MoveTowards(leanSmoother, CurrentSteerInput, Time::delta() * LeanInputRate);
    const float share = bikeCurves.LeanCurve.Evaluate(Length(localBikeVelocity) / bikeSettings.maxSpeed);
    // This is the target, which the transform then eases toward. Full right input at half share
    // and a 40 degree limit gives -20.
    currentLeanAngle = -(share * bikeSettings.maxLeanAngle) * leanSmoother;
    EaseLocalRotation(*bikeReferences.LeanTransform, AngleAxis(currentLeanAngle, Axis::Forward),
                      bikeSettings.leaningAnimationSpeed);
}

void BikePhysics::SpinInBurnout() {
    if (!isBournoutRotating) return;
    // `rotationAmount` counts degrees for a fixed step, so it is scaled to the frame: 0.01 s
    // against a step of 0.02 s turns half of it.
    const float steps = Time::delta() / Time::fixedStep();
    TurnAbout(*bikeReferences.Rotator, Axis::Up, steps * burnoutLerp * rotationDirection * rotationAmount);
}

}  // namespace Velkor
