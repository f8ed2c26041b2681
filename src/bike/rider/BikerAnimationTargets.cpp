/*
 * Moves a seated character into a ragdoll for a crash and clears that ragdoll away afterwards.
 * ActiveRagdoll finds the occupant, spawns its dummy, copies the pose bone by bone and hands on
 * the bike's motion. DestroyRagdollInstance removes the dummy, also when the seat itself is
 * destroyed, and RestoreInactiveAim brings the hidden character back.
 */
#include "bike/rider/BikerAnimationTargets.h"

#include "bike/physics/BikePhysics.h"
#include "bike/rider/BikerAnimationController.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"

namespace Velkor {
namespace {

void CopyPose(const Animator& from, const Animator& to) {
    // Bones missing on either side are skipped, but both skeletons need hips. Only the hips pass
    // on a position, so the other bones keep the ragdoll's own proportions.
    for (size_t i = 0; i < HumanBoneCount; ++i)
        if (from.bones[i] && to.bones[i]) to.bones[i]->setRotation(from.bones[i]->rotation());
    to.GetBone(HumanBone::Hips)->setPosition(from.GetBone(HumanBone::Hips)->position());
}

}  // namespace

void BikerAnimationTargets::Awake() {
    if (!controller) controller = GetComponentInParent<BikePhysics>();
    leftlegReverseTargetInitialPos = leftlegReverseTarget->localPosition();
    rightlegReverseTargetInitialPos = rightlegReverseTarget->localPosition();
}

void BikerAnimationTargets::SetFrameUpdate(int step) {
    UpdateFrameStep = step;
    if (currentAnimController) currentAnimController->UpdateFrameStep = step;
}

Ref<BikerAnimationController> BikerAnimationTargets::Occupant() const {
    return GetComponentInChildren<BikerAnimationController>();
}

void BikerAnimationTargets::ActiveRagdoll(Vec3 bikePosition, Quat bikeRotation, Vec3 bikeVelocity,
                                          Vec3 bikeAngularVelocity) {
    const Ref<BikerAnimationController> occupant = Occupant();
    if (!occupant) return;
    characterAnimator = occupant->GetComponent<Animator>();
    SceneObject& ragdoll = occupant->ragdollDummyPrefab.Instantiate(bikePosition, bikeRotation);
    characterRagdollInstance = ragdoll;
    CopyPose(*characterAnimator, *ragdoll.GetComponent<Animator>());

    hipRig = ragdoll.GetComponentInChildren<RigidBody>();
    // The whole body starts at the bike's speed; a limb left at rest would drag on the others.
    for (const Ref<RigidBody>& body : ragdoll.GetComponentsInChildren<RigidBody>()) {
        body->setVelocity(bikeVelocity);
        body->setAngularVelocity(bikeAngularVelocity);
    }
}

void BikerAnimationTargets::DestroyRagdollInstance() {
    Destroy(std::exchange(characterRagdollInstance, {}));
    hipRig = {};
}

void BikerAnimationTargets::RestoreInactiveAim() {
    // Occupant() passes over hidden characters, so the search here must include them.
    const auto character = GetComponentInChildren<BikerAnimationController>(Search::IncludeInactive);
    if (!character) return;
    character->object().SetActive(true);
    currentAnimController = character;
}

}  // namespace Velkor
