// What the tyres show: spin, slip, marks, smoke and squeal.

#include "bike/physics/BikePhysics.h"
#include "bike/physics/SkidmarkController.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"

namespace Velkor {
namespace {

constexpr float StandingSpeed = 1.f;      ///< m/s
constexpr float LeastSlide = 0.01f;       ///< m/s
constexpr float WheelspinSpeed = 7.f;     ///< m/s below which a wheelie spins the rear tyre
constexpr float StoppieSlipSpeed = 20.f;  ///< m/s at which a stoppie slips fully
constexpr float DriftSlip = 0.42f;
constexpr float NitroMarkOpacity = 0.5f;
constexpr float RearSmokeSlip = 0.5f;
constexpr float FrontSmokeSlip = 0.1f;
constexpr float SmokePerSecond = 16.f;
constexpr float QuietestSkid = 0.1f;

void Roll(Transform& wheel, float speed, float radius) {
    // Speed over radius is in radians per second: 10 m/s on a 0.3 m wheel for 0.02 s is 0.67 rad,
    // about 38 degrees. Multiplying from the left turns the wheel about its parent's axis, however
    // far it has already rolled.
    wheel.setLocalRotation(AngleAxis(speed / radius * Time::delta() * RadToDeg, Axis::Right) * wheel.localRotation());
}

void SetSmoke(const Ref<ParticleSystem>& smoke, float density) {
    if (!smoke) return;
    // The rate over time scales with density, 0.5 giving 8 per second, while the rate over
    // distance is merely on or off. Zero density stops both.
    smoke->rateOverTime = density * SmokePerSecond;
    smoke->rateOverDistance = density > 0.f ? 1.f : 0.f;
}

}  // namespace

void BikePhysics::CreateSkidmarks() {
    if (!bikeReferences.skidmarksPrefab) return Log::Warning("No Skidmarks Prefab has been assigned");
    skidmarkController = bikeReferences.skidmarksPrefab.Instantiate().GetComponent<SkidmarkController>();
    if (!skidmarkController) Log::Warning("No Skidmarks Controller found in the prefab");
}

void BikePhysics::CreateTyreSmoke() {
    const BikeReferences& parts = bikeReferences;
    if (!parts.tireSmokePrefab) return Log::Warning("No Tire Smoke Prefab has been assigned");

    SceneObject& rear = parts.tireSmokePrefab.Instantiate(parts.RearWheel->parent());
    rear.transform().setLocalPosition({});
    tireSmokeRear_ps = rear.GetComponent<ParticleSystem>();
    tireSmokeFront_ps = parts.tireSmokePrefab.Instantiate(parts.FrontWheel->parent()).GetComponent<ParticleSystem>();
    if (!tireSmokeRear_ps) Log::Warning("No ParticleSystem found in the Tire Smoke prefab");
    // Silences the prefab's own emission until UpdateTyreSmoke() first sets it. SetSmoke() accepts
    // a missing system, so the warning above needs no return.
    SetSmoke(tireSmokeRear_ps, 0.f);
    SetSmoke(tireSmokeFront_ps, 0.f);
}

void BikePhysics::SpinWheels() {
    const float speed = localBikeVelocity.z;
    Roll(*bikeReferences.FrontWheel, isApplyingBrake ? 0.f : speed, bikeGeometry.FrontWheelRadius);

    float rearSpeed = isApplyingHandBrake || isApplyingBrake ? 0.f : speed;
    // Comes after the brake check because a burnout must override the locked wheel: below 1 m/s
    // the tyre turns as if at top speed.
    if (isDoingBurnout && std::abs(speed) < StandingSpeed) rearSpeed = bikeSettings.maxSpeed;
    Roll(*bikeReferences.RearWheel, rearSpeed, bikeGeometry.RearWheelRadius);
}

/// The wheel's sideways speed as a share of the top speed.
float BikePhysics::SideSlip(const Transform& mount) const {
    // Flattening the axis and normalizing it keeps a leaning bike from reading less slide than an
    // upright one.
    const Vec3 across = Normalized(ProjectOnPlane(mount.right(), projectedBikeUp));
    // The velocity is taken at the wheel, so yaw counts too: a bike swinging its tail slips at the
    // rear even if its centre runs straight. The sign survives; 4 m/s at a top speed of 40 gives
    // 0.1 or -0.1.
    const float slide = Dot(across, bikeReferences.BikeRb->PointVelocity(mount.position()));
    return std::abs(slide) < LeastSlide ? 0.f : slide / bikeSettings.maxSpeed;
}

void BikePhysics::MeasureSlip() {
    float& front = TotalSlip_frontWheel;
    float& rear = TotalSlip_rearWheel;
    front = rear = 0.f;
    if (!bikeIsGrounded) return;

    const bool bothLocked = isApplyingBrake && frontWheelIsGrounded;
    const float frontForward = bothLocked ? 1.f : 0.f;
    const float rearForward = bothLocked || (isApplyingHandBrake && rearWheelIsGrounded) || isDoingBurnout ? 1.f : 0.f;
    const float frontSide = frontWheelIsGrounded ? SideSlip(*bikeReferences.FrontWheelParent) : 0.f;
    const float rearSide = rearWheelIsGrounded ? SideSlip(*bikeReferences.RearWheelParent) : 0.f;
    // Below walking pace both slips stay zero. A locked wheel running straight gets (1 + 0) / 2 =
    // 0.5, already enough for isDrifting and for rear smoke.
    if (Length(localBikeVelocity) >= StandingSpeed) {
        front = (frontForward + std::abs(frontSide)) / 2.f;
        rear = (rearForward + std::abs(rearSide)) / 2.f;
    }

    // These cases follow the speed check since they must also work on a bike that barely moves. A
    // stoppie at 10 m/s adds 10 / 20 = 0.5 to the front.
    if (isDoingWheelie && localBikeVelocity.z < WheelspinSpeed) rear = 1.f;
    if (isDoingStoppie && stoppieInput() > 0.f) front = Clamp01(front + localBikeVelocity.z / StoppieSlipSpeed);
    // Last, so it replaces the values above. The side slip keeps its sign here: with a forward
    // share of 1, a side slip of -0.1 gives 0.45 and one of 0.1 gives 0.55.
    if (isDoingBurnout || isBournoutRotating) rear = std::abs((rearForward + rearSide) / 2.f);
}

void BikePhysics::LaySkidmarks() {
    // Set before the return, so drifting is reported even without a skidmark controller.
    isDrifting = std::max(TotalSlip_frontWheel, TotalSlip_rearWheel) > DriftSlip;
    if (!skidmarkController) return;

    const auto mark = [this](bool grounded, const RayHit& hit, float opacity, int& index) {
        // The index carries each wheel's strip from frame to frame. Resetting it to -1 in the air
        // keeps a landing from being joined to the take-off point.
        index = grounded ? skidmarkController->AddSkidMark(hit.point, hit.normal, opacity, index) : -1;
    };
    mark(frontWheelIsGrounded, frontWheelHit, TotalSlip_frontWheel, skidmarkIndexFront);
    mark(rearWheelIsGrounded, rearWheelHit, TotalSlip_rearWheel + (InBoost ? NitroMarkOpacity : 0.f),
         skidmarkIndexRear);
}

void BikePhysics::UpdateTyreSmoke() {
    SetSmoke(tireSmokeRear_ps, TotalSlip_rearWheel >= RearSmokeSlip || isBournoutRotating || InBoost ? 1.f : 0.f);
    SetSmoke(tireSmokeFront_ps, TotalSlip_frontWheel >= FrontSmokeSlip ? Clamp01(2.f * TotalSlip_frontWheel) : 0.f);
}

void BikePhysics::UpdateSkidSound() {
    if (bikeAudio.skipUpdate || !bikeAudio.SkidSound) return;
    AudioSource& skid = *bikeAudio.SkidSound;
    skid.volume = bikeAudio.masterVolume * std::max(TotalSlip_frontWheel, TotalSlip_rearWheel);
    // Compared after the master volume is applied, so a slip of 0.4 at a master volume of 0.2
    // gives 0.08 and is muted.
    skid.mute = skid.volume < QuietestSkid;
}

}  // namespace Velkor
