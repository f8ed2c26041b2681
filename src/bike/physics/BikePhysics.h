#pragma once

#include "bike/physics/BikeSettings.h"

namespace Engine {
class ParticleSystem;
}

namespace Velkor {

class BikeInputConnect;
class SkidmarkController;

/// An arcade motorbike: one rigid body that never turns, carried by two rays in place of wheels. Each frame probes the
/// ground and poses the bike; each fixed step turns the probes and the rider's inputs into accelerations.
class BikePhysics : public Component {
public:
    // Settings
    BikeInput bikeInput;
    bool useInputConnect = false;  ///< take the inputs from the bridge and not from `bikeInput`
    Ref<BikeInputConnect> inputConnect;
    BikeReferences bikeReferences;
    BikeGeometry bikeGeometry;
    BikeSuspension bikeSuspension;
    BikeSettings bikeSettings;
    BikeCurves bikeCurves;
    BikeAudio bikeAudio;
    BikeEvents bikeEvents;
    std::vector<int> gearSpeeds{40, 80, 120, 160, 220};  ///< m/s
    float changeRPMSpeed = 10.f;                         ///< 1/s
    Ref<Transform> centerTransform;                      ///< optional; follows `currentCenterPoint`

    // Switches for whoever controls the bike
    bool BlockControl = false;  ///< no nitro
    bool quickStop = false;     ///< ignores the throttle and brakes hard
    bool canAccelerate = true;  ///< off, neither the throttle nor any brake works
    bool canTurn = true;
    bool frontWheelBroken = false;
    bool rearWheelBroken = false;

    // The ground
    bool bikeIsGrounded = false;  ///< either wheel
    bool frontWheelIsGrounded = false;
    bool rearWheelIsGrounded = false;
    RayHit frontWheelHit, rearWheelHit;  ///< the last that there was
    Vec3 groundNormal, groundNormal_front, groundNormal_rear;
    Vec3 projectedBikeForward, projectedBikeUp;                               ///< what the bike aligns with
    float compression_f = 0.f, compression_r = 0.f, compression_Total = 0.f;  ///< 0..1

    // Motion
    Vec3 localBikeVelocity;  ///< m/s in the axes of `Rotator`
    int direction = 0;       ///< -1 while rolling backward, else 1
    float speedKmh = 0.f;
    float bonusSpeed = 0.f;                ///< m/s that the nitro adds to the top speed
    float suspensionForceMagnitude = 0.f;  ///< m/s²
    float frictionForceMagnitude = 0.f;    ///< m/s², positive to the right
    bool isApplyingBrake = false;
    bool isApplyingHandBrake = false;
    bool isApplyingFrontBrake = false;
    bool isDoingBurnout = false;
    bool isBournoutRotating = false;

    // Pose
    float CurrentSteerInput = 0.f;
    float currentSteerAngle = 0.f;  ///< degrees of full lock at this speed
    float currentLeanAngle = 0.f;   ///< degrees, positive to the left
    bool isDoingWheelie = false;
    bool isDoingStoppie = false;
    float wheelAnimationAngle = 0.f;  ///< degrees the tricks pitch the nose down; not wrapped
    float wheelieTime = 0.f;          ///< seconds held; runs down from 1 after the release
    float stoppieTime = 0.f;          ///< likewise
    Vec3 initWheelAnimationLocalPoint;
    Quat initWheelAnimationLocalRotate;

    // Engine
    int currentGear = 1;
    int engineRPM = 0;
    bool InBoost = false;

    // Tyres
    float TotalSlip_frontWheel = 0.f, TotalSlip_rearWheel = 0.f;  ///< 0..1
    bool isDrifting = false;
    Ref<SkidmarkController> skidmarkController;
    Ref<ParticleSystem> tireSmokeRear_ps, tireSmokeFront_ps;

    float steeringInput() const;
    /// Through the bridge a wheelie opens the throttle too.
    float accelerationInput() const;
    /// Through the bridge, hard steering at speed adds to it and gentle steering takes from it.
    float reverseInput() const;
    float handbrakeInput() const;
    float wheelieInput() const;
    float stoppieInput() const;
    bool boostInput() const;

    void StartBike() { canAccelerate = canTurn = true; }
    void StopBike() { canAccelerate = canTurn = false; }
    void DoJump();
    bool IsAirDoingAnimation() const;
    /// The point that the bike pitches round, beside `WheelieTransform`.
    Vec3 currentCenterPoint() const { return centerOfPitch; }
    void setCurrentCenterPoint(Vec3 point);

    /// Spreads the gears over `maxSpeed`.
    void AutoGearSpeeds();
    /// The gear last reported. Reporting one under throttle is a shift, with its sound and its cut of the drive.
    int CurrntGearProperty() const { return currentGearTemp; }
    void SetCurrntGearProperty(int gear);
    /// Fills the nitro.
    void SetMaxAmount() { bikeSettings.nitroEnergy = bikeSettings.maxNitroEnergy; }
    /// A boost of `amount` seconds that needs no input.
    void ActiveSoftBooster(float amount, float force);

    bool InCrash() const;
    /// Ends a crash.
    void ResetBike();
    void PlayCrashSound();
    /// km/h of the thrown rider during a crash, else of the bike.
    float GetRagdollSpeed() const;
    /// m/s of the thrown rider's hips; 0 without a ragdoll.
    float mainCharacterRagdollSpeed() const;
    void BrokenFrontWheel() { frontWheelBroken = true; }
    void BrokenRearWheel() { rearWheelBroken = true; }
    void RepairWheels() { frontWheelBroken = rearWheelBroken = false; }

    /// One wheel, as its probe sees it.
    struct WheelProbe {
        Transform& mount;
        Transform& mesh;
        float length = 0.f;   ///< metres, from one radius above the mount
        float radius = 0.f;   ///< metres
        float maxRise = 0.f;  ///< metres
    };
    /// Both put the wheel on the ground that they find, or let it droop. The ball is as wide as the rear tyre.
    std::optional<RayHit> PlaceByRay(const WheelProbe& wheel) const;
    std::optional<RayHit> PlaceBySphereCash(const WheelProbe& wheel) const;

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Collision& collision) override { bikeEvents.BikeCollisionEnter.Raise(collision); }
    void OnCollisionStay(const Collision& collision) override { bikeEvents.BikeCollisionStay.Raise(collision); }

    void Accelerate(Vec3 acceleration) const;

    // BikeForces.cpp
    void ApplyGravity();
    void MeasureCompression();
    Vec3 SpringDirection() const;
    void ApplySuspension();
    void SnapOutOfGround();
    void ApplyGrip();
    void HandleAccelerationAndReverse();
    float HandBrakeAcceleration() const;
    float PedalAcceleration();
    float ThrottleAcceleration() const;
    float BrakeAcceleration() const;
    float Coast();
    void Resist(float rate);
    Vec3 DriveDirection() const { return ProjectOnPlane(projectedBikeForward, groundNormal); }
    void HandleBurnout();

    // BikePose.cpp
    void ProbeWheels();
    void ReadSurface();
    void FitToGround();
    void AlignRotator();
    void SteerHandlebars();
    void Turn();
    void Lean();
    void SpinInBurnout();

    // BikeTricks.cpp
    void PitchInAir();
    void HandleWheelie();
    float HeldWheelieAngle(float angle);
    void HandleStoppie();
    void Level();
    float ModelAngle() const;
    void PitchModel(float angle, const Transform& pivot, Transform& groundedMount);

    // BikeDrivetrain.cpp
    void SelectGear();
    Routine shiftingGear();
    void UpdateEngineSpeed();
    void BurnNitro();
    void UpdateNitroSound();
    void UpdateEngineSound();
    void ReadStartVolumes();

    // BikeTyres.cpp
    void CreateSkidmarks();
    void CreateTyreSmoke();
    void SpinWheels();
    float SideSlip(const Transform& mount) const;
    void MeasureSlip();
    void LaySkidmarks();
    void UpdateTyreSmoke();
    void UpdateSkidSound();

    // Measured at the start
    float maxFrontRaycastDistance = 0.f, maxRearRaycastDistance = 0.f;  ///< metres
    float wheelbase = 0.f;                                              ///< metres
    float projectedForwardOffsetAngle = 0.f;  ///< degrees between the heading and the line through the mounts

    bool wasGrounded = false;
    float compressionForSnap = 0.f;
    float snapDistance = 0.f;          ///< metres
    bool bikeSnappedToGround = false;  ///< one lift for each time the suspension is crushed

    float burnoutLerp = 0.f;     ///< 0..1 as the spin builds up
    float rotationAmount = 0.f;  ///< degrees of spin a step
    float rotationDirection = 0.f;
    float steerSmoother = 0.f;
    float leanSmoother = 0.f;

    float angleGround = 0.f;  ///< degrees the ground under the rear wheel falls away
    bool isSetValue = false;  ///< this wheelie has met a steep slope
    Ref<Transform> lastPivot;
    Vec3 centerOfPitch;
    float lastWheelieInput = 0.f;
    float lastStoppieInput = 0.f;

    float bikeSpeed = 0.f;  ///< m/s
    int currentGearTemp = 0;
    int skidmarkIndexFront = -1, skidmarkIndexRear = -1;
};

}  // namespace Velkor
