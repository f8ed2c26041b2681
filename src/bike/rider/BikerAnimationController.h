#pragma once

#include "bike/rider/BikerAnimationConfig.h"
#include "engine/animation/Humanoid.h"

namespace Engine {
class AimConstraint;
class Rig;
}  // namespace Engine

namespace Velkor {

class BikePhysics;
class BikerAnimationTargets;

/// Poses a character on a bike: moves its rig's targets toward the poses of its seat, offset by the bike's lean.
/// The seat's `customAnimConfigs` replaces the tuning.
class BikerAnimationController : public Component, public BikerAnimationConfig {
public:
    BikerAnimationController();

    Template ragdollDummyPrefab;
    Ref<Rig> rigBuilder;
    Ref<Transform> hipTarget_rig, spineRootTarget_rig, spineTipTarget_rig;
    Ref<Transform> rightLegTarget_rig, rightLegHint_rig, leftLegTarget_rig, leftLegHint_rig;
    Ref<Transform> rightHandTarget_rig, rightHandHintTarget_rig, leftHandTarget_rig, leftHandHintTarget_rig;
    Ref<Transform> headLookAtTarget_rig;

    bool useReverseLegAnimation = true;
    float reverseStepHeight = 0.25f;        ///< metres
    float reverseStepDistance = 0.5f;       ///< metres either way
    float reverseStepSpeed = 5.f;           ///< rad/s
    float leanHighSpeedRotateOffset = 5.f;  ///< degrees the spine rises at full lean
    bool useAttachFriendHandToBone = true;
    HumanBone attachFriendHandToBone = HumanBone::Chest;
    bool skipUpdateHead = false;
    int UpdateFrameStep = -1;  ///< frames skipped between two updates of the pose

    /// Poses from the three values below in place of the bike's, to preview a seat.
    bool isEditing = false;
    float fakeSpeed = 50.f;      ///< m/s
    float fakeLeanAngle = 30.f;  ///< degrees
    bool fakeInAir = false;

    Ref<BikePhysics> bikeController;
    Ref<BikerAnimationTargets> config;
    bool isFriend = false;
    bool isUpdateLegRevese = true;
    bool updateIK = true;
    bool isFPSMode = false;

    /// Binds the character, once, to the seat it is under. Without a seat it stays unbound, for a later call.
    void InitConfigs();
    /// A blocked rig leaves the character to its animator.
    void BlockUpdateIK(bool block);
    void SetFPSNeck(bool on);
    /// Takes the rig's targets, all but the elbow hints, from the character's `BikerRigReferences`.
    void GetRigReferences();

private:
    void Start() override;
    void Update() override;

    void AdoptRigReferences();
    void TakeIdlePose();
    void ReadBike();
    void Lean();
    void MoveHips();
    void MoveSpine();
    void MoveLegs();
    void MoveHands();
    void SpreadKnees();
    void StepBackward();
    void Transition(Transform& rigTarget, const Transform& pose, Vec3 offset = {}, Vec3 turn = {},
                    float rate = 1.f) const;
    bool IsRollingBack() const;
    bool IsWalkingBack() const { return useReverseLegAnimation && IsRollingBack(); }

    Ref<AimConstraint> NeckRig, headAimRig;
    bool firstTime = true;         ///< the first update snaps to the pose
    int frameCount = 0;            ///< frames left to skip
    float currentSpeed = 0.f;      ///< m/s, negative backward
    float currentLeanAngle = 0.f;  ///< degrees
    float leanLerp = 0.f;
    Vec3 leanPosOffsetForHip, leanRotOffsetForHip, leanRotOffsetForSpine;
};

}  // namespace Velkor
