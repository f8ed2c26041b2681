/*
 * Drives a character's rig from the state of the bike it sits on. InitConfigs() binds it to the
 * seat found among its parents, copies the seat's tuning and puts the rig in the idle pose; until
 * that succeeds, Update() does nothing. Each pose update first reads speed and lean, then turns
 * the lean into offsets, and only then moves hips, spine, legs, hands and knees, which depend on
 * those values. Speed picks the seat pose to head for, and Transition() eases the hip, spine and
 * leg targets toward it.
 */
#include "bike/rider/BikerAnimationController.h"

#include "bike/control/BikeInputConnect.h"
#include "bike/physics/BikePhysics.h"
#include "bike/rider/BikerAnimationTargets.h"
#include "bike/rider/BikerRigReferences.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"

namespace Velkor {
namespace {

constexpr float RollingBackSpeed = -0.5f;  ///< m/s
constexpr float WheelieLeanShare = 0.4f;

/// A target that is missing, as a passenger's hand points are while the rider is swapped, leaves the limb where it is.
void Match(Transform& rigTarget, const Ref<Transform>& target) {
    if (target) rigTarget.SetPose(target->position(), target->rotation());
}

}  // namespace

// These replace the defaults of BikerAnimationConfig, and are themselves replaced if the seat
// brings its own tuning.
BikerAnimationController::BikerAnimationController() {
    transitionSpeed = 5.f;
    transitionHipPositionSpeedScale = 4.f;
}

void BikerAnimationController::Start() {
    firstTime = true;
    InitConfigs();
}

void BikerAnimationController::InitConfigs() {
    // Already bound. This lets Start() and outside callers both call it without binding twice.
    if (bikeController) return;
    config = GetComponentInParent<BikerAnimationTargets>();
    if (!config) return;

    config->currentAnimController = this;
    bikeController = config->controller;
    UpdateFrameStep = config->UpdateFrameStep;
    isFriend = config->isFriend;
    isUpdateLegRevese = config->isUpdateLegRevese;
    // The cast limits the assignment to the tuning base, leaving the controller's references and
    // state alone.
    if (config->customAnimConfigs) static_cast<BikerAnimationConfig&>(*this) = *config->customAnimConfigs;
    AdoptRigReferences();
    TakeIdlePose();
    // Reapplies the current flag, which brings the rig's weight into line with it.
    BlockUpdateIK(!updateIK);
}

void BikerAnimationController::AdoptRigReferences() {
    const BikerRigReferences& references = *GetComponent<BikerRigReferences>();
    headAimRig = references.headRig;
    NeckRig = references.NeckRig;
    // The neck rig has only now become known, so a mode chosen earlier is applied here.
    SetFPSNeck(isFPSMode);
    // Published on the seat, where a passenger's MoveHands() finds them through `mainConfigs`.
    config->friendLeftHandTarget = references.friendLeftHandTarget;
    config->friendRightHandTarget = references.friendRightHandTarget;
    if (!useAttachFriendHandToBone) return;
    const Ref<Transform> bone = GetComponent<Animator>()->GetBone(attachFriendHandToBone);
    // Once parented to the bone, the points move with this character's body, and so do the
    // passenger's hands that follow them.
    references.friendLeftHandTarget->SetParent(bone);
    references.friendRightHandTarget->SetParent(bone);
}

void BikerAnimationController::GetRigReferences() {
    const BikerRigReferences& references = *GetComponent<BikerRigReferences>();
    hipTarget_rig = references.hipTarget;
    spineRootTarget_rig = references.spineRootTarget;
    spineTipTarget_rig = references.spineTipTarget;
    rightLegTarget_rig = references.rightLegTarget;
    rightLegHint_rig = references.rightLegHint;
    leftLegTarget_rig = references.leftLegTarget;
    leftLegHint_rig = references.leftLegHint;
    rightHandTarget_rig = references.rightHandTarget;
    leftHandTarget_rig = references.leftHandTarget;
    headLookAtTarget_rig = references.headLookAtTarget;
}

void BikerAnimationController::TakeIdlePose() {
    const BikerAnimationTargets& seat = *config;
    hipTarget_rig->SetLocalPose(seat.hipIdleTarget->localPosition(), seat.hipIdleTarget->localRotation());
    spineRootTarget_rig->setLocalRotation(seat.spineIdleTarget->localRotation());
    // Root and tip share one idle rotation here; the chest's extra pitch comes in with
    // MoveSpine().
    spineTipTarget_rig->setLocalRotation(seat.spineIdleTarget->localRotation());
    leftLegTarget_rig->setLocalPosition(seat.leftlegIdleTarget->localPosition());
    rightLegTarget_rig->setLocalPosition(seat.rightlegIdleTarget->localPosition());
}

void BikerAnimationController::BlockUpdateIK(bool block) {
    updateIK = !block;
    rigBuilder->weight = updateIK ? 1.f : 0.f;
}

void BikerAnimationController::SetFPSNeck(bool on) {
    // With no neck rig yet, the mode is still remembered for AdoptRigReferences().
    if (NeckRig) NeckRig->weight = on ? 1.f : 0.f;
    isFPSMode = on;
}

void BikerAnimationController::Update() {
    // Decided before the counter changes, so the rig holds its pose on exactly the frames skipped
    // below.
    rigBuilder->holdsPose = updateIK && frameCount > 0;
    if (!updateIK || !bikeController) return;
    if (frameCount > 0) {
        --frameCount;
        return;
    }
    // A step of 2 poses one frame and skips two. Zero or the default of -1 never passes the check
    // above, so every frame is posed.
    frameCount = UpdateFrameStep;

    ReadBike();
    Lean();
    MoveHips();
    MoveSpine();
    MoveLegs();
    MoveHands();
    SpreadKnees();
    if (isUpdateLegRevese) StepBackward();
    // Cleared only at the end, so that each Transition() of the first update takes the full step.
    firstTime = false;
}

void BikerAnimationController::ReadBike() {
    const Vec3 velocity = bikeController->localBikeVelocity;
    // The size includes sideways and vertical motion; only the sign comes from the forward axis.
    currentSpeed = isEditing ? fakeSpeed : Length(velocity) * Sign(velocity.z);
    currentLeanAngle = isEditing ? fakeLeanAngle : bikeController->currentLeanAngle;
    // First-person overrides come last and so win over both the bike's values and the preview's.
    if (isFPSMode && config->useFakeFPSSpeed) currentSpeed = config->FPSFakeSpeed;
    if (isFPSMode && config->useFakeFPSLean) currentLeanAngle = config->FPSfakeLeanAngle;
}

void BikerAnimationController::Lean() {
    const BikePhysics& bike = *bikeController;
    // Fades in while steering and out otherwise. It scales only the roll of the hips, so a lean
    // without steering input still shifts them sideways.
    leanLerp = Lerp(leanLerp, bike.CurrentSteerInput != 0.f ? 1.f : 0.f, Time::delta() * leanSpeed);
    const bool pullingUp = bike.inputConnect && bike.inputConnect->wheelie > 0.f;
    // While the wheelie input is held the body and head follow just 40% of the lean: 30 degrees
    // count as 12.
    const float angle = currentLeanAngle * (pullingUp ? WheelieLeanShare : 1.f);
    const float lean = angle / bike.bikeSettings.maxLeanAngle;
    const float size = std::abs(lean);

    const float sideways = -lean * maxHipPosOffset.x;
    // Half of the sideways shift is also taken off the height. At half lean with the default 0.2
    // m, the hips move 0.1 m across and 0.05 m down.
    leanPosOffsetForHip = {sideways, size * maxHipPosOffset.y - std::abs(0.5f * sideways), size * maxHipPosOffset.z};
    leanRotOffsetForHip = {0.f, 0.f, lean * maxHipRotOffset * leanLerp};
    leanRotOffsetForSpine = {-size * leanHighSpeedRotateOffset, 0.f,
                             spineLeanRotateCurve.Evaluate(size) * lean * maxSpineRotOffset};
    // Pitch and roll follow the angle in degrees, not the share: 30 degrees of lean give 6 of
    // pitch and -15 of roll. The yaw set elsewhere is kept.
    if (!skipUpdateHead) headAimRig->offset = {0.2f * angle + headAimXOffset, headAimRig->offset.y, -0.5f * angle};
}

bool BikerAnimationController::IsRollingBack() const {
    // The margin of 0.5 m/s keeps a bike that rocks slightly at rest from flipping between poses,
    // and a burnout doesn't count as reversing.
    return currentSpeed < RollingBackSpeed && !bikeController->isDoingBurnout;
}

void BikerAnimationController::MoveHips() {
    const BikerAnimationTargets& seat = *config;
    Ref<Transform> pose;
    float rate = 1.f;
    // Being airborne outranks speed. Below that, negative speeds also fall under the normal
    // threshold, which is why reversing is sorted out in the idle branch.
    if (!bikeController->bikeIsGrounded || (isEditing && fakeInAir)) {
        pose = seat.hipInAirTarget;
    } else if (currentSpeed < normalSpeedThreshold) {
        pose = IsWalkingBack() ? seat.hipReverseTarget : seat.hipIdleTarget;
    } else {
        pose = currentSpeed < highSpeedThreshold ? seat.hipNormalSpeedTarget : seat.hipHighSpeedTarget;
        rate = transitionHipPositionSpeedScale;
    }
    Transition(*hipTarget_rig, *pose, leanPosOffsetForHip, leanRotOffsetForHip, rate);
}

void BikerAnimationController::MoveSpine() {
    const BikerAnimationTargets& seat = *config;
    Ref<Transform> pose = currentSpeed < highSpeedThreshold ? seat.spineNormalSpeedTarget : seat.spineHighSpeedTarget;
    // Overrides the riding pose chosen above. The spine has no pose for the air, so there it goes
    // on following speed.
    if (currentSpeed < normalSpeedThreshold) pose = IsWalkingBack() ? seat.spineReverseTarget : seat.spineIdleTarget;
    Transition(*spineRootTarget_rig, *pose, {}, leanRotOffsetForSpine);
    Transition(*spineTipTarget_rig, *pose, {}, leanRotOffsetForSpine + Vec3{spineTipOffset, 0.f, 0.f});
}

void BikerAnimationController::MoveLegs() {
    const BikerAnimationTargets& seat = *config;
    const auto moveTo = [&](const Transform& right, const Transform& left) {
        Transition(*rightLegTarget_rig, right);
        Transition(*leftLegTarget_rig, left);
    };
    // In the air the feet stay in their riding place however slow the bike is.
    if (!bikeController->bikeIsGrounded || currentSpeed >= normalSpeedThreshold) {
        moveTo(*seat.rightlegInMotionTarget, *seat.leftlegInMotionTarget);
    } else if (IsWalkingBack()) {
        moveTo(*seat.rightlegReverseTarget, *seat.leftlegReverseTarget);
    } else {
        moveTo(*seat.rightlegIdleTarget, *seat.leftlegIdleTarget);
    }
}

void BikerAnimationController::MoveHands() {
    const BikerAnimationTargets& seat = *config;
    if (isFriend) {
        // Hands are copied outright, without easing, so they don't trail behind a grip that moves.
        Match(*leftHandTarget_rig, seat.mainConfigs->friendLeftHandTarget);
        Match(*rightHandTarget_rig, seat.mainConfigs->friendRightHandTarget);
    } else {
        // Tests IsRollingBack() itself, so the hands change place in reverse even where the leg
        // animation is turned off.
        Match(*leftHandTarget_rig, IsRollingBack() ? seat.leftHandReverseTarget : seat.leftHandTarget);
        Match(*rightHandTarget_rig, IsRollingBack() ? seat.rightHandReverseTarget : seat.rightHandTarget);
    }
    Match(*leftHandHintTarget_rig, seat.lefthandHintTarget);
    Match(*rightHandHintTarget_rig, seat.rightHandHintTarget);
}

void BikerAnimationController::SpreadKnees() {
    const float lean = std::abs(currentLeanAngle / bikeController->bikeSettings.maxLeanAngle);
    // Grows with the square of the lean up to full lean, so small leans hardly show: with the
    // default 0.2 m, half lean gives 0.05 m and full lean 0.2 m.
    const Vec3 spread{maxKneeOffset * lean * std::min(lean, 1.f), 0.f, 0.f};
    const auto moveTo = [&](Transform& knee, Vec3 place) {
        knee.setLocalPosition(Lerp(knee.localPosition(), place, Time::delta() * leanSpeed));
    };
    moveTo(*leftLegHint_rig, config->leftlegHintTarget->localPosition() - spread);
    moveTo(*rightLegHint_rig, config->rightlegHintTarget->localPosition() + spread);
}

void BikerAnimationController::StepBackward() {
    const auto step = [&](float phase) {
        // The clamp keeps the foot down for half of each cycle. It lifts while travelling from
        // front to back, then slides forward on the ground relative to the bike, as a foot does
        // when the bike rolls backward.
        return Vec3{0.f, reverseStepHeight * Clamp01(std::sin(phase)), reverseStepDistance * std::cos(phase)};
    };
    const float phase = Time::now() * reverseStepSpeed;
    config->leftlegReverseTarget->setLocalPosition(config->leftlegReverseTargetInitialPos + step(phase));
    // Half a cycle apart, so one foot lifts while the other is down. Both steps are added to
    // stored initial positions, so they can't wander. MoveLegs() picks up the moved targets at the
    // next pose update.
    config->rightlegReverseTarget->setLocalPosition(config->rightlegReverseTargetInitialPos + step(phase + Pi));
}

void BikerAnimationController::Transition(Transform& rigTarget, const Transform& pose, Vec3 offset, Vec3 turn,
                                          float rate) const {
    const float t = firstTime ? 1.f : Time::delta() * transitionSpeed;
    // The offset is in the pose's own space, so it follows the bike's heading and tilt. The rate
    // speeds up position alone: with t = 0.1 and a rate of 4, position covers 0.4 of the gap and
    // rotation 0.1.
    rigTarget.SetPose(Lerp(rigTarget.position(), pose.TransformPoint(offset), t * rate),
                      Slerp(rigTarget.rotation(), pose.rotation() * Euler(turn), t));
}

}  // namespace Velkor
