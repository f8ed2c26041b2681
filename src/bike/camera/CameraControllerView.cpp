// How the camera controller shapes the view of the live camera.

#include "bike/camera/CameraController.h"
#include "bike/physics/BikePhysics.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/physics/RigidBody.h"

namespace Velkor {
namespace {

/// An offset that is authored for a full lean: it swaps sides with the lean, but rises and advances either way.
Vec3 ByLean(Vec3 offset, float lean) {
    return offset * Vec3{lean, std::abs(lean), std::abs(lean)};
}

}  // namespace

void CameraController::CameraData::Init(Ref<Transform> center) {
    normalCamera = virtualCamera.As<VirtualCamera>();
    freeLookCamera = virtualCamera.As<FreeLookCamera>();
    cameraOffset = virtualCamera->GetComponent<CameraOffset>();
    if (cameraOffset) startOffset = cameraOffset->offset;
    initialFollow = virtualCamera->follow;
    initialLookAt = virtualCamera->lookAt;

    isUpdateOrbitCenter = freeLookCamera && center && initialFollow && initialLookAt;
    if (!isUpdateOrbitCenter) return;
    followStartPosition = initialFollow->localPosition();
    aimStartPosition = initialLookAt->localPosition();
    orbitCenter = initialLookAt->parent()->InverseTransformPoint(center->position());
    orbitCenter.y = aimStartPosition.y;
}

/// The chase camera looks ahead of the bike; dragged round, it should turn about the bike itself.
void CameraController::CameraData::UpdateOrbitCenter(bool centering, float fullAngle) {
    if (!isUpdateOrbitCenter) return;
    if (centering) {
        const float turned = Clamp01(std::abs(freeLookCamera->xAxis.value) / fullAngle);
        isMaxAngle = isMaxAngle || turned == 1.f;
        const float share = isMaxAngle ? 1.f : turned;
        initialLookAt->setLocalPosition(Lerp(aimStartPosition, orbitCenter, share));
        initialFollow->setLocalPosition(Lerp(followStartPosition, orbitCenter, share));
    } else {
        isMaxAngle = false;
        initialLookAt->setLocalPosition(Lerp(initialLookAt->localPosition(), aimStartPosition, Time::delta()));
        initialFollow->setLocalPosition(Lerp(initialFollow->localPosition(), followStartPosition, Time::delta()));
    }
}

void CameraController::OnOrbitUpdate(Vec2 delta) {
    for (const Ref<FreeLookCamera>& rig : freeLooks) {
        rig->xAxis.value += delta.x;
        rig->yAxis.value += delta.y;
        rig->xAxis.CancelRecentering();
        rig->yAxis.CancelRecentering();
    }
    lastOrbit = Time::now();
}

/// A camera that tumbled with the thrown rider would be unwatchable.
void CameraController::UpdateBindings() {
    const bool crashed = bikeController->InCrash();
    for (const Ref<FreeLookCamera>& rig : freeLooks) {
        if (_mode == CameraMode::TPS1) rig->heading = OrbitHeading::TargetForward;
        if (rig->binding != BindingMode::WorldSpace)
            rig->binding = crashed ? BindingMode::LockToTargetWithWorldUp : BindingMode::LockToTarget;
    }
}

void CameraController::UpdateFieldOfView() {
    const BikePhysics& bike = *bikeController;
    const float bySpeed = InverseLerp(0.f, bike.bikeSettings.maxSpeed, Length(bike.localBikeVelocity));
    float stunt = bike.isDoingWheelie ? wheelieBonusPOV : 0.f;
    if (bike.isDoingStoppie && bike.speedKmh > 1.f) stunt = -wheelieBonusPOV;
    const float wanted = Lerp(minFOV, maxFOV, bySpeed) + (bike.InBoost ? nitroBonusPOV : 0.f) + stunt;
    smoothFOV = Lerp(smoothFOV, wanted, Time::delta() * FOV_smoother);

    const CameraData& row = LiveRow();
    row.virtualCamera->lens.fieldOfView = smoothFOV;
    if (!row.cameraOffset) return;
    const Vec3 shift = row.startOffset + (bike.InCrash() ? Vec3{} : cameraOffset);
    row.cameraOffset->offset = Lerp(row.cameraOffset->offset, shift, 2.f * Time::delta());
}

void CameraController::UpdateFirstPerson() {
    const BikePhysics& bike = *bikeController;
    if (bike.CurrentSteerInput == 0.f) FPSLeanTime = std::abs(FPSLeanTime);
    const float lead = FPSLeanCurve.Evaluate(bike.CurrentSteerInput >= 0.f ? FPSLeanTime : -FPSLeanTime);
    const float shownAngle = DeltaAngle(0.f, bike.bikeReferences.LeanTransform->eulerAngles().z);
    const float maxLean = bike.bikeSettings.maxLeanAngle;
    const float lean = Lerp(shownAngle, bike.currentLeanAngle, lead * Time::delta() * leanSpeed) / maxLean;
    const float wheelie = Clamp01(std::abs(DeltaAngle(0.f, bike.wheelAnimationAngle)) / maxWheelieAngle);

    FPSFollow->setLocalEulerAngles({FPSFollow->localEulerAngles().x, 0.f, -lean * (maxLean - FPSFollowerAngleOffset)});
    VirtualCamera& camera = *firstPersonCamera;
    camera.body.followOffset = fpsStartFollowOffset + ByLean(FPSFollowLeanOffset, lean) + wheelie * wheelieFollowOffset;
    camera.aim.trackedObjectOffset = fpsStartAimOffset + ByLean(FPSAimOffset, lean) + wheelie * wheelieAimOffset;
    camera.lens.fieldOfView = Lerp(centerFOV, leanMaxFOV, std::abs(lean));
    camera.lens.nearClip = Lerp(centerNearClipPlane, leanMaxFOVNearClipPlane, std::abs(lean));
}

void CameraController::UpdateCinematicFollow() {
    if (!CinematicFollow || !cinematicParent) return;
    const Vec3 center = cinematicParent->position();
    Vec3 position = cinematicParent->TransformPoint(cinematicFollowStartPosition);
    // A wreck on its side would swing the point under the ground.
    if (bikeController->InCrash()) position.y = center.y + cinematicFollowStartPosition.y;
    CinematicFollow->SetPose(position, LookRotation(center - position));
}

void CameraController::UpdateOrbit() {
    const BikePhysics& bike = *bikeController;
    if (!bike.InCrash()) {
        const bool centering = Time::now() - lastOrbit < orbitCenterStayTime;
        LiveRow().UpdateOrbitCenter(centering, angleToCenter);
        // There is no landing to show after a reset, only a bike to keep in the picture.
        const bool liftsInFalls = resetDrop == ResetDrop::None;
        if (liftsInFalls && !bike.frontWheelIsGrounded && !centering && !bike.isDoingWheelie) return LiftOrbitByFall();
    }
    if (currentOffset >= 0.01f) setOrbitLift(Lerp(currentOffset, 0.f, 2.f * Time::delta() * offsetOrbitYChangeSpeed));
}

/// Raises the camera as the bike falls, so that the player sees the landing.
void CameraController::LiftOrbitByFall() {
    const Transform& rotator = *bikeController->bikeReferences.Rotator;
    const Vec3 velocity =
        Lerp(rotator.forward(), bikeController->bikeReferences.BikeRb->velocity(), bikeController->speedKmh / 3.f);
    const float fallAngle = SignedAngle(rotator.forward(), velocity, rotator.right());
    if (fallAngle <= 1.f) return;
    const float wanted = Clamp01((fallAngle - 5.f) / maxSpeedAngle) * maxOrbitOffset;
    setOrbitLift(Lerp(currentOffset, wanted, Time::delta() * offsetOrbitYChangeSpeed));
}

void CameraController::setOrbitLift(float lift) {
    for (const Ref<FreeLookCamera>& rig : freeLooks) {
        rig->yAxis.value += lift - currentOffset;
        rig->yAxis.CancelRecentering();
    }
    currentOffset = lift;
}

}  // namespace Velkor
