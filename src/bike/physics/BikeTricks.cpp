// Wheelies, stoppies and flips. They are poses: the model pitches while the body rides on.

#include "bike/physics/BikePhysics.h"

namespace Velkor {
namespace {

constexpr float SteepestWheelieSlope = 15.f;  ///< degrees
constexpr float SteepSlope = 10.f;            ///< degrees
constexpr float WheelieCurveSpeed = 215.f;    ///< km/h that a slower bike's top speed counts as
constexpr float StoppieSpeed = 0.1f;          ///< m/s below which the rear comes down
constexpr float StandingDropTime = 0.9f;      ///< where the return curve starts at a standstill
constexpr float CenterReturnRate = 5.f;       ///< 1/s

/// One frame of a released trick's way down. The damping starts from rest every frame.
float Drop(float angle, float target, float rate, float haste) {
    float velocity = 0.f;
    // The smoothing time amounts to a number of frames, so a higher rate makes the fall slower,
    // and a haste near 1 makes it almost immediate: rate 2 with haste 0.5 gives 2 * 2.5 * 0.5 =
    // 2.5 frames.
    const float smoothTime = Time::delta() * rate * 2.5f * (1.f - haste);
    // The target is restated relative to the current angle, so a model at 350 degrees bound for 0
    // aims at 360 and takes the short way round.
    return SmoothDamp(angle, angle + DeltaAngle(angle, target), velocity, smoothTime, Time::delta());
}

void CounterRotate(Transform& mount, float pitch) {
    mount.setLocalRotation(AngleAxis(-pitch, Axis::Right));
}

}  // namespace

bool BikePhysics::IsAirDoingAnimation() const {
    return !bikeIsGrounded && bikeSettings.canInAirAnimation && (stoppieInput() > 0.f || wheelieInput() > 0.f);
}

void BikePhysics::setCurrentCenterPoint(Vec3 point) {
    centerOfPitch = point;
    if (centerTransform) centerTransform->setLocalPosition(point);
}

float BikePhysics::ModelAngle() const {
    return bikeReferences.WheelieTransform->localEulerAngles().x;
}

/// The mount is turned back by as much, so that its probe keeps pointing at the ground.
void BikePhysics::PitchModel(float angle, const Transform& pivot, Transform& groundedMount) {
    const Quat pitch = AngleAxis(angle, Axis::Right);
    const Vec3 point = pivot.localPosition();
    // Built from the initial pose, not the current one, so `angle` is absolute and no error
    // gathers over the frames. The position has to swing about the pivot too, or the model would
    // turn about its own origin.
    bikeReferences.WheelieTransform->SetLocalPose(point + pitch * (initWheelAnimationLocalPoint - point),
                                                  initWheelAnimationLocalRotate * pitch);
    wheelAnimationAngle = angle;
    CounterRotate(groundedMount, angle);
}

void BikePhysics::PitchInAir() {
    if (!bikeSettings.canInAirAnimation || bikeIsGrounded || InCrash()) return;

    // Runs before the input is checked, so the centre drifts back to its configured place even
    // while the rider does nothing.
    setCurrentCenterPoint(Lerp(centerOfPitch, bikeSettings.centerPoint, Time::delta()));
    const float input = Clamp(stoppieInput() - wheelieInput(), -1.f, 1.f);
    if (input == 0.f) return;
    Transform& model = *bikeReferences.WheelieTransform;
    const Quat pitch = AngleAxis(input * Time::delta() * bikeSettings.inAirBodyAnimationSpeed, Axis::Right);
    // Unlike PitchModel(), this adds a small turn to the current pose, so flips can go all the way
    // round.
    model.SetLocalPose(centerOfPitch + pitch * (model.localPosition() - centerOfPitch), model.localRotation() * pitch);
}

void BikePhysics::HandleWheelie() {
    const BikeReferences& parts = bikeReferences;
    const BikeSettings& settings = bikeSettings;
    // Taken ahead of the early returns because Level() still needs the slope after the wheelie is
    // over. CounterRotate() turns the mount about this same right axis, so the trick's pitch
    // doesn't tilt the axis measured against.
    angleGround = SignedAngle(Axis::Up, groundNormal_rear, parts.RearWheelParent->right());
    if (isDoingStoppie) return;

    const float input = wheelieInput();
    if (input > 0.f && rearWheelIsGrounded && std::abs(angleGround) < SteepestWheelieSlope) isDoingWheelie = true;
    // Releasing the input isn't enough: until the front wheel touches down the trick stays active
    // and runs the drop below. Steep ground only bars a start; it doesn't end a wheelie under way.
    if ((input == 0.f && frontWheelIsGrounded) || (!rearWheelIsGrounded && settings.canInAirAnimation))
        isDoingWheelie = false;
    if (!isDoingWheelie) return;

    const float before = ModelAngle();
    float angle;
    if (input > 0.f) {
        angle = HeldWheelieAngle(before);
    } else {
        // Input is zero here, so this holds only on the first frame after release. It restarts the
        // clock at 1, and the curve is then read backward as the clock runs down.
        if (lastWheelieInput != input) wheelieTime = 1.f;
        angle = Drop(before, angleGround, settings.wheelieAnimationSpeed,
                     settings.wheelieAnimationSpeedCurve.Evaluate(wheelieTime));
        wheelieTime -= Time::delta();
    }
    PitchModel(angle, *parts.WheeliePivot, *parts.RearWheelParent);
    // Front up is a negative pitch. With a maximum of 60, a model at 330 degrees gives -(-30) / 60
    // = 0.5, putting the centre halfway to the wheel's pivot.
    const float height = -DeltaAngle(0.f, before) / settings.maxWheelieAngle;
    setCurrentCenterPoint(Lerp(settings.centerPoint, parts.WheeliePivot->localPosition(), height));
    lastWheelieInput = input;
}

float BikePhysics::HeldWheelieAngle(float angle) {
    BikeSettings& settings = bikeSettings;
    lastPivot = bikeReferences.WheeliePivot;
    wheelieTime += Time::delta();
    // Stretches the curve for slower bikes: at a top speed of 40 m/s, or 144 km/h, the scale is
    // about 1.49, so 144 km/h reads the curve at 215. Faster bikes keep a scale of 1.
    settings.wheelieEvaluateBySpeedScale =
        std::max(WheelieCurveSpeed / (settings.maxSpeed * KmhPerMetrePerSecond), 1.f);
    const float height = settings.wheelieBySpeedCurve.Evaluate(settings.wheelieEvaluateBySpeedScale * speedKmh);
    // Height is measured from the ground's slope: full input, a slope of -5, a curve value of 0.5
    // and a maximum of 60 give -5 - 30 = -35 degrees.
    const float target = wheelieInput() * (angleGround - height * settings.maxWheelieAngle);

    // Only the first held frame on a steep slope jumps to the target. The flag then makes later
    // frames ease, until Level() clears it on landing.
    const bool meetsSlope = std::abs(angleGround) > SteepSlope && !isSetValue;
    if (meetsSlope) isSetValue = true;
    return LerpAngle(angle, target, meetsSlope ? 1.f : Time::delta() * settings.wheelieAnimationSpeed);
}

void BikePhysics::HandleStoppie() {
    if (isDoingWheelie) return;

    const BikeReferences& parts = bikeReferences;
    const BikeSettings& settings = bikeSettings;
    const float input = stoppieInput();
    if (input > 0.f && frontWheelIsGrounded) isDoingStoppie = true;
    if ((input == 0.f && rearWheelIsGrounded) || (!frontWheelIsGrounded && settings.canInAirAnimation))
        isDoingStoppie = false;
    if (!isDoingStoppie) return;

    const float before = ModelAngle();
    const bool rolling = localBikeVelocity.z > StoppieSpeed;
    // A bike that has stopped rolling lets its rear down even if the input is still held.
    const bool held = input > 0.f && rolling;
    float angle;
    if (held) {
        stoppieTime += Time::delta();
        lastPivot = parts.StoppiePivot;
        angle = LerpAngle(before, settings.maxStoppieAngle * input, Time::delta() * settings.stoppieAnimationSpeed);
    } else {
        if (lastStoppieInput != 0.f) stoppieTime = 1.f;
        // At a standstill the curve is entered no higher than 0.9, skipping its first stretch.
        if (!rolling) stoppieTime = std::min(stoppieTime, StandingDropTime);
        angle = Drop(before, 0.f, settings.stoppieAnimationSpeed,
                     settings.stoppieAnimationSpeedCurve.Evaluate(stoppieTime));
        stoppieTime -= Time::delta();
    }
    PitchModel(angle, *parts.StoppiePivot, *parts.FrontWheelParent);
    const float height = DeltaAngle(0.f, before) / settings.maxStoppieAngle;
    setCurrentCenterPoint(Lerp(settings.centerPoint, parts.StoppiePivot->localPosition(), height));
    // Stores whether the trick was held, not the raw input, so coming to a stop restarts the drop
    // clock just as a release does.
    lastStoppieInput = held ? 1.f : 0.f;
}

void BikePhysics::Level() {
    if (!bikeIsGrounded || isDoingWheelie || isDoingStoppie) return;

    const BikeReferences& parts = bikeReferences;
    if (!lastPivot) lastPivot = parts.WheeliePivot;
    wheelieTime = stoppieTime = 0.f;

    const float rearShare = Time::delta() * bikeSettings.wheelieAnimationSpeed;
    const bool landsOnSlope = isSetValue && frontWheelIsGrounded;
    // The model drops to zero pitch in the same frame as the rotator receives the slope. Doing one
    // without the other would show as a jump.
    if (landsOnSlope) {
        // The model has been carrying the slope's pitch; the rotator takes it over at once.
        isSetValue = false;
        const Vec3 angles = parts.Rotator->localEulerAngles();
        parts.Rotator->setLocalEulerAngles({angleGround, angles.y, angles.z});
    }

    // Read before PitchModel() changes it; all the easing below starts from this one angle.
    const float before = ModelAngle();
    PitchModel(LerpAngle(before, 0.f, landsOnSlope ? 1.f : rearShare), *lastPivot, *parts.RearWheelParent);
    // Replaces the turn PitchModel() has just given the rear mount, so on a slope landing the
    // mount still eases back while the model snaps.
    CounterRotate(*parts.RearWheelParent, LerpAngle(before, 0.f, rearShare));
    wheelAnimationAngle = LerpAngle(before, 0.f, Time::delta() * bikeSettings.stoppieAnimationSpeed);
    CounterRotate(*parts.FrontWheelParent, wheelAnimationAngle);
    setCurrentCenterPoint(Lerp(centerOfPitch, bikeSettings.centerPoint, Time::delta() * CenterReturnRate));
}

}  // namespace Velkor
