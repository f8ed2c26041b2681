#pragma once

#include "bike/rider/BikerAnimationConfig.h"

namespace Engine {
class Animator;
class RigidBody;
}  // namespace Engine

namespace Velkor {

class BikePhysics;
class BikerAnimationController;

/// A seat on a bike: the poses of whoever sits there, and their ragdoll during a crash. The targets of hips, spine and
/// legs share the character's origin and axes.
class BikerAnimationTargets : public Component {
public:
    Ref<BikePhysics> controller;
    bool isFriend = false;                   ///< the passenger's seat
    Ref<BikerAnimationTargets> mainConfigs;  ///< the rider's seat, to whom a passenger holds on
    std::shared_ptr<const BikerAnimationConfig> customAnimConfigs;

    Ref<Transform> hipIdleTarget, hipNormalSpeedTarget, hipHighSpeedTarget, hipInAirTarget, hipReverseTarget;
    Ref<Transform> spineIdleTarget, spineNormalSpeedTarget, spineHighSpeedTarget, spineReverseTarget;
    Ref<Transform> leftlegIdleTarget, leftlegInMotionTarget, leftlegReverseTarget, leftlegHintTarget;
    Ref<Transform> rightlegIdleTarget, rightlegInMotionTarget, rightlegReverseTarget, rightlegHintTarget;
    Ref<Transform> leftHandTarget, rightHandTarget, leftHandReverseTarget, rightHandReverseTarget;
    Ref<Transform> lefthandHintTarget, rightHandHintTarget;

    bool isUpdateLegRevese = true;  ///< the legs step while the bike rolls backward
    bool useFakeFPSSpeed = false;   ///< in first person, pose as at `FPSFakeSpeed`
    bool useFakeFPSLean = false;    ///< and as at `FPSfakeLeanAngle`
    float FPSfakeLeanAngle = 0.f;   ///< degrees
    float FPSFakeSpeed = 50.f;      ///< m/s
    int UpdateFrameStep = -1;       ///< frames skipped between two updates of the pose

    Ref<BikerAnimationController> currentAnimController;
    Ref<Transform> friendLeftHandTarget, friendRightHandTarget;  ///< on this seat's character
    Ref<Animator> characterAnimator;
    Ref<SceneObject> characterRagdollInstance;
    Ref<RigidBody> hipRig;  ///< the ragdoll's hips
    Vec3 leftlegReverseTargetInitialPos, rightlegReverseTargetInitialPos;

    void SetFrameUpdate(int step);
    /// The character in the seat, also before its first frame; empty when there is none or it is hidden.
    Ref<BikerAnimationController> Occupant() const;
    /// Spawns the occupant's ragdoll in the occupant's pose.
    void ActiveRagdoll(Vec3 bikePosition, Quat bikeRotation, Vec3 bikeVelocity, Vec3 bikeAngularVelocity);
    void DestroyRagdollInstance();
    /// Shows the seat's character again.
    void RestoreInactiveAim();

private:
    void Awake() override;
    void OnDestroy() override { DestroyRagdollInstance(); }
};

}  // namespace Velkor
