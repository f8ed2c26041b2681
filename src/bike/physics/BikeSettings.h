#pragma once

// What a bike's author configures on its `BikePhysics`. Forces are accelerations, so none of it depends on the mass.

#include "core/Prelude.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

namespace Engine {
struct AudioClip;
class AudioSource;
}  // namespace Engine

namespace Velkor {

class BikerAnimationTargets;
class CameraController;
class RagdollActivator;
class UiButton_VLK;

inline constexpr float KmhPerMetrePerSecond = 3.6f;

/// The keys and hold buttons of a bike that is ridden without an input bridge.
struct BikeInput {
    Key Accelerate = Key::None, Reverse = Key::None, HandBrake = Key::None;
    Key SteeringLeft = Key::None, SteeringRight = Key::None;
    Key Wheelie = Key::None, stoppie = Key::None;
    Ref<UiButton_VLK> AccelerateButton, ReverseButton, HandBrakeButton;
    Ref<UiButton_VLK> SteeringLeftButton, SteeringRightButton;
    Ref<UiButton_VLK> WheelieButton, StoppieButton;
};

/// The bike's parts. The body never turns: the bike's heading, pitch and lean are rotations of these transforms.
struct BikeReferences {
    Ref<Transform> Rotator;                            ///< heading, and alignment with the ground
    Ref<Transform> WheeliePivot, StoppiePivot;         ///< the tyres' contact points, beside `WheelieTransform`
    Ref<Transform> WheelieTransform;                   ///< pitched by the tricks
    Ref<Transform> LeanTransform;                      ///< rolled in turns
    Ref<Transform> FrontWheelParent, RearWheelParent;  ///< the axles at full droop, where the probes start
    Ref<Transform> FrontWheel, RearWheel;              ///< raised and spun
    Ref<Transform> BikeSteering;                       ///< turned about its own y
    Ref<Transform> BikeSteeringParent;                 ///< carries the rake
    Ref<Transform> SteeringMeshes, BikeModel, BodyMesh;
    Ref<RigidBody> BikeRb;
    Ref<Collider> collider;
    Template skidmarksPrefab;  ///< holds a `SkidmarkController`
    Template tireSmokePrefab;  ///< holds a particle system
    Ref<Velkor::BikerAnimationTargets> BikerAnimationTargets;
    Ref<CameraController> cameraController;
    Ref<RagdollActivator> ragdollActivator;
};

struct BikeGeometry {
    float FrontWheelRadius = 0.5f;          ///< metres
    float FrontWheelWidth = 0.5f;           ///< metres
    float RearWheelRadius = 0.5f;           ///< metres
    float RearWheelWidth = 0.5f;            ///< metres; also that of the skid marks
    float FrontWheelAngle = 15.f;           ///< degrees of rake
    float RearWheelAngle = 0.f;             ///< degrees
    float rearWheelLimitSuppension = 0.2f;  ///< metres the rear wheel may rise
};

struct BikeSuspension {
    float SpringForce = 100.f;       ///< m/s² at full compression
    float DamperForce = 10.f;        ///< 1/s
    float groundStickFactor = 0.2f;  ///< the share of the spring that is given up
    float MaxCompression = 0.5f;     ///< 0..1; beyond it the body is lifted out
};

struct BikeSettings {
    LayerMask drivableLayerMask = Physics::allLayers;

    // Drive
    float maxSpeed = 80.f;               ///< m/s
    float reverseMaxSpeed = 3.f;         ///< m/s
    float acceleration = 10.f;           ///< m/s²
    Curve accelerationBySpeed;           ///< a factor, by the share of `maxSpeed`
    float reverseAcceleration = 5.f;     ///< m/s²
    float deceleration = 40.f;           ///< m/s² of the brake
    float handBrakeDeceleration = 10.f;  ///< m/s² of the hand brake and the front brake
    float rollingResistance = 1.f;       ///< m/s²
    float gravity = 9.81f;               ///< m/s²
    float jumpForce = 350.f;             ///< m/s², for one step

    // Handling
    float maxTurnAngle = 20.f;              ///< degrees at the bars
    bool useLerpTurning = false;            ///< the steering follows the input at `turnLerpSpeed`
    float turnLerpSpeed = 5.f;              ///< full locks a second
    float steeringAnimationSpeed = 5.f;     ///< 1/s
    float maxLeanAngle = 40.f;              ///< degrees
    float leaningAnimationSpeed = 5.f;      ///< 1/s
    float frictionCoefficient = 0.5f;       ///< the share of the sideways speed that a step removes
    float driftFrictionFactor = 0.5f;       ///< on that, under the hand brake
    float driftTurnFactor = 2.f;            ///< on the rate of turn, under the hand or front brake
    float burnoutRotationSpeed = 10.f;      ///< degrees a second
    float burnoutSmoothness = 1.f;          ///< 1/s
    float alignRotatorSpeed_Ground = 10.f;  ///< 1/s
    float alignRotatorSpeed_Air = 5.f;      ///< 1/s

    // In the air
    bool canSteerInAir = false;
    bool canLeanInAir = false;
    float turnSpeedInAir = 50.f;           ///< degrees a second
    float inAirPitchAngle = 15.f;          ///< degrees; has no effect
    float inAirPitchAngleSpeed = 10.f;     ///< 1/s; has no effect
    bool canInAirAnimation = false;        ///< the trick inputs flip the bike
    float inAirBodyAnimationSpeed = 30.f;  ///< degrees a second
    Vec3 centerPoint;                      ///< metres; what it flips round

    // Tricks
    float maxWheelieAngle = 60.f;             ///< degrees
    Curve wheelieBySpeedCurve;                ///< the share of that angle, by km/h
    float wheelieEvaluateBySpeedScale = 1.f;  ///< stretches a slow bike's speed over that curve; set by each wheelie
    float wheelieAnimationSpeed = 3.f;        ///< 1/s
    Curve wheelieAnimationSpeedCurve;         ///< haste of the return, below 1, by a time that runs down from 1 s
    float maxStoppieAngle = 30.f;             ///< degrees
    float stoppieAnimationSpeed = 3.f;        ///< 1/s
    Curve stoppieAnimationSpeedCurve;         ///< as for the wheelie

    // Nitro: the rider's own, and a soft one that the game grants and that burns by itself
    ForceMode NitroForce = ForceMode::Force;
    float maxNitroBonusSpeed = 20.f;  ///< m/s over `maxSpeed`
    Curve NitroForceCurve;            ///< a factor, by the share of the energy left
    float nitroPower = 50.f;          ///< in the unit of `NitroForce`
    float nitroEnergy = 0.f;          ///< seconds left
    float maxNitroEnergy = 2.5f;      ///< seconds
    float nitroSoftEnergy = 1.5f;     ///< seconds left; emptied at the start
    float nitroSoftMaxEnergy = 1.5f;  ///< seconds
    float nitroSoftPower = 2.5f;      ///< in the unit of `NitroForce`

    // The rev counter
    int maxRPM = 9000;
    int minRPM = 1000;
    int rpmToNextGear = 8000;  ///< the rise over one gear
};

/// Each is a factor, by a share of the speed named.
struct BikeCurves {
    Curve AccelerationCurve{{0.f, 1.f}, {0.5f, 0.8f}, {1.f, 0.5f}};  ///< of the top speed, nitro included
    Curve ReverseAccelerationCurve{{0.f, 1.f}, {1.f, 0.2f}};         ///< of `reverseMaxSpeed`
    float maxSpeedApplySteeringCurve = 100.f;                        ///< m/s
    Curve SteeringCurve{{0.f, 1.f}, {1.f, 0.3f}};                    ///< of the speed above
    Curve FrictionCurve{{0.f, 1.f}, {0.1f, 0.5f}, {1.f, 0.1f}};      ///< of `maxSpeed`, sideways
    Curve LeanCurve{{0.f, 0.2f}, {1.f, 1.f}};                        ///< of `maxSpeed`
};

struct BikeAudio {
    float masterVolume = 1.f;  ///< follows the volume of the sound effects
    Ref<AudioSource> engineSound, gearShiftSound, SkidSound, exhaustSound, nitroSound, crashSound;
    std::vector<std::shared_ptr<AudioClip>> exhaustRandomClips;
    float minPitch = 0.5f;                       ///< of the engine at idle
    float maxPitch = 2.f;                        ///< at the top of a gear
    float realisticEngineSoundInitVolume = 1.f;  ///< has no effect
    bool skipUpdate = false;                     ///< leaves the engine, skid and nitro sources to someone else

    // Each source's own volume, read at the start.
    float engineSoundInited = 0.f;
    float gearShiftSoundInited = 0.f;
    float exhaustSoundSoundInited = 0.f;
    float nitroSoundSoundInited = 0.f;
    float crashSoundSoundInited = 0.f;
};

struct BikeEvents {
    ActionList OnTakeOff;
    ActionList OnGrounded;
    ActionList OnGearChange;
    Event<const Collision&> BikeCollisionEnter;
    Event<const Collision&> BikeCollisionStay;
};

}  // namespace Velkor
