// The fixed step: gravity, suspension, grip, drive and burnout.

#include "bike/physics/BikePhysics.h"

namespace Velkor {
namespace {

constexpr float ClingSpeed = 120.f;              ///< km/h from which gravity pulls straight into the surface
constexpr float LeastDampedCompression = 0.05f;  ///< a wheel that barely touches is not held back
constexpr float SnapDamping = 0.8f;              ///< the share of the vertical speed that a snap-out removes
constexpr float NitroSpeedShare = 0.2f;          ///< the most that nitro adds to the top speed
constexpr float BonusSpeedDecay = 2.f;           ///< 1/s
constexpr float EngineBrakeFactor = 4.f;         ///< times the top speed and the step
constexpr float LevelGround = 0.9f;              ///< the least upward share of its normal
constexpr float CreepSpeed = 0.1f;               ///< m/s
constexpr float WalkingSpeed = 1.f;              ///< m/s
constexpr float InputThreshold = 0.1f;

// 0 when the wheel just reaches the ground, 1 when fully pressed in: a probe of 0.6 that hits at
// 0.45 gives 0.25. Off the ground the hit is not looked at.
float Compression(bool grounded, const RayHit& hit, float probeLength) {
    return grounded ? Clamp01((probeLength - hit.distance) / probeLength) : 0.f;
}

}  // namespace

// Independent of the body's mass, so the settings that end here are in m/s².
void BikePhysics::Accelerate(Vec3 acceleration) const {
    bikeReferences.BikeRb->AddForce(acceleration, ForceMode::Acceleration);
}

// One wheel on the ground is enough. The push lasts a single step, so the speed gained is
// `jumpForce` times the step: 500 at 0.02 s gives 10 m/s.
void BikePhysics::DoJump() {
    if (InCrash() || !(frontWheelIsGrounded || rearWheelIsGrounded)) return;
    Accelerate(bikeReferences.Rotator->up() * bikeSettings.jumpForce);
}

void BikePhysics::ApplyGravity() {
    // Halfway between straight down and into the surface at 60 km/h. This holds a fast bike to
    // banked or steep ground.
    const Vec3 down = bikeIsGrounded ? Lerp(Axis::Down, -groundNormal, speedKmh / ClingSpeed) : Axis::Down;
    Accelerate(down * bikeSettings.gravity);
}

void BikePhysics::MeasureCompression() {
    compression_f = Compression(frontWheelIsGrounded, frontWheelHit, maxFrontRaycastDistance);
    compression_r = Compression(rearWheelIsGrounded, rearWheelHit, maxRearRaycastDistance);
    compression_Total = Clamp01((compression_f + compression_r) / 2.f);

    // The cosine is the share of a slanted strut's travel that counts as vertical.
    const float front = std::cos(bikeGeometry.FrontWheelAngle * DegToRad);
    const float rear = std::cos(bikeGeometry.RearWheelAngle * DegToRad);
    compressionForSnap = (compression_f * front + compression_r * rear) / 2.f;
    const float travel = (front * maxFrontRaycastDistance + rear * maxRearRaycastDistance) / 2.f;
    // How far to lift the bike back to the limit. With upright struts, probes of 0.6, a
    // compression of 0.9 and a limit of 0.8 it is 0.06 m. Below the limit it is negative, and
    // SnapOutOfGround does not use it.
    snapDistance = travel * (compressionForSnap - bikeSuspension.MaxCompression);
}

/// Away from the ground, but never across the bike: a camber must not push it sideways.
Vec3 BikePhysics::SpringDirection() const {
    const BikeReferences& parts = bikeReferences;
    // Also the answer when only the front wheel touches.
    Vec3 away = Axis::Up;
    if (rearWheelIsGrounded) away = frontWheelIsGrounded ? groundNormal : rearWheelHit.normal;

    const Vec3 along = Normalized(parts.FrontWheelParent->position() - parts.RearWheelParent->position());
    // Normalizing keeps only the sign of the product: up, or down when the two up axes oppose each
    // other.
    const Vec3 upright = Normalized(Axis::Up * Dot(parts.Rotator->up(), transform().up()));
    // The cross product is the bike's sideways axis, and the projection takes that part out of the
    // normal. On ground that tilts only to the side, the result is straight up again.
    return Normalized(ProjectOnPlane(away, Normalized(Cross(along, upright))));
}

void BikePhysics::ApplySuspension() {
    const Vec3 spring = SpringDirection();
    const float rise = Dot(spring, bikeReferences.BikeRb->velocity());
    // The damping that would stop the movement within one step. At a rise of 2 m/s and a step of
    // 0.02 s that is 100 m/s², so a damper asking for 120 is cut to 100; more would throw the bike
    // the other way.
    const float mostDamping = std::abs(rise) / Time::fixedStep();
    const float damping = compression_Total < LeastDampedCompression
                              ? 0.f
                              : Clamp(rise * bikeSuspension.DamperForce, -mostDamping, mostDamping);
    // Sticking weakens the spring: a compression of 0.5 and a factor of 0.2 leave a load of 0.4.
    const float load = compression_Total - compression_Total * bikeSuspension.groundStickFactor;
    const Vec3 force = spring * (bikeSuspension.SpringForce * load - damping);
    // Stored before the test for ground, so in the air, where compression and damping are 0, it
    // reads 0.
    suspensionForceMagnitude = Length(force);
    if (!frontWheelIsGrounded && !rearWheelIsGrounded) return;

    SnapOutOfGround();
    // Leaning takes force away, down to half at 60 degrees. The cosine is the same for 60 and 300,
    // so either side works.
    Accelerate(force * std::cos(bikeReferences.LeanTransform->localEulerAngles().z * DegToRad));
}

void BikePhysics::SnapOutOfGround() {
    const bool crushed = compressionForSnap > bikeSuspension.MaxCompression;
    // Acts once for each time the bike is crushed. The flag is released only when the compression
    // is back within the limit, which keeps it from being lifted step after step.
    if (crushed && !bikeSnappedToGround) {
        RigidBody& body = *bikeReferences.BikeRb;
        body.MovePosition(body.position() + projectedBikeUp * snapDistance);
        // Only the part along the bike's up axis shrinks, from 5 m/s to 1 m/s; the forward speed
        // stays.
        body.setVelocity(body.velocity() - Project(body.velocity(), projectedBikeUp) * SnapDamping);
    }
    bikeSnappedToGround = crushed;
}

void BikePhysics::ApplyGrip() {
    // Cleared first, so a bike in the air or swinging in a burnout reports no grip. In the swing,
    // grip would fight the sideways velocity that HandleBurnout sets.
    frictionForceMagnitude = 0.f;
    if (!bikeIsGrounded || isBournoutRotating) return;

    const float slide = localBikeVelocity.x;
    // Dividing by the step gives the push that would cancel the whole slide at once: 2 m/s at 0.02
    // s asks for -100 m/s². The coefficient and the curve scale it. The stored value is signed and
    // leaves out the hand brake.
    frictionForceMagnitude = bikeSettings.frictionCoefficient * -slide / Time::fixedStep() *
                             bikeCurves.FrictionCurve.Evaluate(std::abs(slide / bikeSettings.maxSpeed));
    const float handBrake = handbrakeInput();
    const float hold = handBrake > 0.f ? bikeSettings.driftFrictionFactor * handBrake : 1.f;
    bikeReferences.BikeRb->AddForceAtPosition(bikeReferences.Rotator->right() * frictionForceMagnitude * hold,
                                              transform().position(), ForceMode::Acceleration);
}

void BikePhysics::HandleAccelerationAndReverse() {
    // HandleBurnout runs later in the step, so the burnout flag here is the one from the step
    // before.
    if (!bikeIsGrounded || !canAccelerate || isDoingBurnout) return;

    isApplyingHandBrake = !quickStop && handbrakeInput() > 0.f;
    isApplyingFrontBrake = !quickStop && stoppieInput() > 0.f;
    // Either lever shuts out the pedals, so throttle has no effect meanwhile. A quick stop ignores
    // both levers.
    const bool locked = isApplyingHandBrake || isApplyingFrontBrake;
    Accelerate(DriveDirection() * (locked ? HandBrakeAcceleration() : PedalAcceleration()));
}

/// Limited by the speed there is, so that it fades out as the bike stops.
float BikePhysics::HandBrakeAcceleration() const {
    const float speed = localBikeVelocity.z;
    const float pull = bikeSettings.handBrakeDeceleration * std::max(handbrakeInput(), stoppieInput());
    const float overshoot = isApplyingFrontBrake ? 1.f : 1.5f;
    // With the front brake alone this is exactly what stops the bike in one step: at 0.1 m/s and
    // 0.02 s it is 5 m/s², even if the lever asks for 20.
    const float limit = std::abs(speed / Time::fixedStep()) * overshoot;
    return Clamp(-Sign(speed) * pull, -overshoot * limit, limit);
}

float BikePhysics::PedalAcceleration() {
    const BikeSettings& settings = bikeSettings;
    // Energy in store is enough for the bonus; it need not be burning. Once both stores are empty
    // the bonus fades instead of dropping.
    bonusSpeed = settings.nitroEnergy + settings.nitroSoftEnergy > 0.f
                     ? std::min(settings.maxNitroBonusSpeed, NitroSpeedShare * settings.maxSpeed)
                     : Lerp(bonusSpeed, 0.f, BonusSpeedDecay * Time::delta());

    const float speed = localBikeVelocity.z;
    // Throttle comes first, so with both pedals down it wins. Against a backward roll it counts as
    // braking.
    if (!quickStop && accelerationInput() > 0.f) {
        isApplyingBrake = speed < 0.f;
        return accelerationInput() * ThrottleAcceleration();
    }
    // A quick stop brakes fully whatever the pedal says, and lets the bike coast once it is down
    // to creeping.
    if ((quickStop && speed > CreepSpeed) || reverseInput() > 0.f) {
        isApplyingBrake = speed >= 0.f;
        return (quickStop ? 1.f : reverseInput()) * BrakeAcceleration();
    }
    isApplyingBrake = false;
    return Coast();
}

float BikePhysics::ThrottleAcceleration() const {
    const BikeSettings& settings = bikeSettings;
    const float speed = localBikeVelocity.z;
    if (speed < 0.f) return settings.deceleration;

    const float topSpeed = settings.maxSpeed + bonusSpeed;
    const float pull = settings.accelerationBySpeed.Evaluate(Clamp01(speed / settings.maxSpeed)) *
                       settings.acceleration *
                       bikeCurves.AccelerationCurve.Evaluate(Length(localBikeVelocity) / topSpeed);
    // Never more than reaches the top speed in this step. Above it the result turns negative: 51
    // m/s against a top of 50 gives -50 at 0.02 s, which brings the bike down after nitro has
    // faded.
    return std::min(pull, (topSpeed - speed) / Time::fixedStep());
}

/// Brakes a bike that rolls forward, and drives one that rolls backward.
float BikePhysics::BrakeAcceleration() const {
    const BikeSettings& settings = bikeSettings;
    const float speed = localBikeVelocity.z;
    if (speed >= 0.f) {
        // A quick stop from a top speed of 60 with a deceleration of 15 gives 60 / 15 * 0.75 = 3,
        // so 45 m/s². Strong brakes would give a small factor, hence the floor of 1.75.
        const float urgency = quickStop ? std::max(settings.maxSpeed / settings.deceleration * 0.75f, 1.75f) : 1.f;
        return -urgency * settings.deceleration;
    }
    const float share = Length(localBikeVelocity) / settings.reverseMaxSpeed;
    const float pull = settings.reverseAcceleration * bikeCurves.ReverseAccelerationCurve.Evaluate(share);
    // Caps the reverse speed like the throttle's limit: at -4 m/s with a limit of 5 and a step of
    // 0.02 s, at most 50 m/s² backward. At the limit itself nothing is left.
    return std::max(-pull, -(speed + settings.reverseMaxSpeed) / Time::fixedStep());
}

/// Applies the rolling resistance, and gives the pull of the engine brake.
float BikePhysics::Coast() {
    // Applied here directly, while the engine brake is returned for HandleAccelerationAndReverse
    // to apply.
    Resist(bikeSettings.rollingResistance);
    const bool engineBrakes = localBikeVelocity.z > WalkingSpeed && rearWheelIsGrounded && groundNormal.y > LevelGround;
    return engineBrakes ? -EngineBrakeFactor * bikeSettings.maxSpeed * Time::delta() : 0.f;
}

/// Slows the bike by up to `rate` m/s², without ever turning it back.
void BikePhysics::Resist(float rate) {
    const float speed = localBikeVelocity.z;
    // Below 1 m/s the force shrinks with the speed: a rate of 5 at 0.2 m/s leaves 1 m/s², and a
    // standing bike gets none.
    Accelerate(ClampLength(DriveDirection() * (-Sign(speed) * rate), rate * std::abs(speed)));
}

void BikePhysics::HandleBurnout() {
    const float steer = steeringInput();
    // Reverse must pass a threshold because hard steering at speed adds a little to `reverseInput`
    // by itself.
    const bool bothPedals = accelerationInput() > 0.f && reverseInput() > InputThreshold;
    isDoingBurnout = bothPedals && frontWheelIsGrounded && rearWheelIsGrounded;
    isBournoutRotating =
        bothPedals && std::abs(steer) > InputThreshold && handbrakeInput() > 0.f && localBikeVelocity.z < WalkingSpeed;
    if (!isDoingBurnout || InCrash()) return;

    Resist(bikeSettings.deceleration);
    isApplyingBrake = true;
    if (!isBournoutRotating) {
        // Starts the next swing from rest.
        burnoutLerp = rotationAmount = 0.f;
        return;
    }

    // The rear swings round the front wheel; the heading follows in `SpinInBurnout`.
    const BikeReferences& parts = bikeReferences;
    rotationDirection = Sign(steer);
    // The swing eases in over 1 / `burnoutSmoothness` seconds, so a value of 2 takes half a
    // second.
    burnoutLerp = MoveTowards(burnoutLerp, 1.f, Time::fixedStep() * bikeSettings.burnoutSmoothness);
    rotationAmount = bikeSettings.burnoutRotationSpeed * Time::fixedStep();
    const float arm = Distance(parts.FrontWheel->position(), parts.Rotator->position());
    // Replaces the velocity instead of adding to it. Steering right moves the bike to its own
    // left.
    parts.BikeRb->setVelocity(-parts.Rotator->right() * (rotationDirection * arm * rotationAmount * burnoutLerp));
}

}  // namespace Velkor
