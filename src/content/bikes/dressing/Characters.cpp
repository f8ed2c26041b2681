/*
 * Registers a template for each character id, which builds a dressed humanoid skeleton, a looping
 * wave, a constraint rig and the controller that is handed that rig. The skeleton has to come
 * first, because both the clip and the constraints look up its bones. The constraints draw bones
 * towards target objects under the character's root. The ragdoll is a template of its own that
 * goes through the same `AddFigure`, so it has the rider's skeleton and clothes.
 */
#include "bike/rider/BikerAnimationController.h"
#include "bike/rider/BikerRigReferences.h"
#include "content/bikes/BikeDressing.h"
#include "content/bikes/dressing/Parts.h"
#include "content/models/riders/RiderModels.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/render/MeshRenderer.h"

namespace Content {
namespace {

using enum HumanBone;

constexpr float WaveLength = 2.f;  ///< seconds

/// Someone at the kerb who waves a bike down.
void PoseWaving(Animator& skeleton, float time) {
    // One full turn per loop. The sines below run at whole multiples of it, so the pose at 2
    // seconds equals the pose at 0 and the loop closes without a jump.
    const float phase = 2.f * Pi * time / WaveLength;
    const auto turn = [&](HumanBone bone, Vec3 angles) { skeleton.GetBone(bone)->setLocalEulerAngles(angles); };
    turn(Spine, {0.f, 0.f, 3.f + 1.5f * std::sin(phase)});
    turn(Head, {0.f, 8.f * std::sin(phase), -4.f});
    turn(RightUpperArm, {0.f, 0.f, 135.f});
    // Three strokes a loop. The offset equals the swing, so the angle runs from 0 to 50 degrees
    // and never drops below zero.
    turn(RightLowerArm, {0.f, 0.f, 25.f + 25.f * std::sin(3.f * phase)});
    turn(LeftUpperArm, {5.f, 0.f, -12.f});
    turn(LeftLowerArm, {-20.f, 0.f, 0.f});
    turn(LeftUpperLeg, {0.f, -8.f, -4.f});
    turn(RightUpperLeg, {0.f, 8.f, 4.f});
}

/// Adds a character's constraints, each with a target under the character's root.
struct RigBuilder {
    Rig& rig;
    Animator& skeleton;

    Ref<Transform> Target(std::string name, Vec3 position) const {
        return rig.object().AddChild(std::move(name), position).transform();
    }

    template <class T>
    T& Follow(HumanBone bone, Ref<Transform>& target, std::optional<Vec3> place = {}) const {
        // Without a `place` the target starts where the bone rests, so the constraint has nothing
        // to pull until the target is moved. `target` is an output: whatever it held before is
        // replaced.
        target = Target(EnumName(bone) + " target", place.value_or(RestPosition(bone)));
        T& constraint = rig.Add<T>(skeleton.GetBone(bone));
        constraint.sources = {{target}};
        return constraint;
    }

    TwoBoneConstraint& Limb(HumanBone tip, Vec3 bend, Ref<Transform>& target, Ref<Transform>& hint) const {
        auto& limb = Follow<TwoBoneConstraint>(tip, target);
        limb.bendDirection = bend;
        // The hint stands one metre from the knee or elbow, the joint above the tip, on the side
        // that the limb bends to: ahead of the knees, behind the elbows.
        limb.hint = hint = Target(EnumName(tip) + " hint", RestPosition(ParentBone(tip)) + bend);
        return limb;
    }
};

BikerRigReferences& AddRig(Rig& rig, Animator& skeleton) {
    auto& parts = rig.object().AddComponent<BikerRigReferences>();
    const RigBuilder build{rig, skeleton};
    parts.hipRig = build.Follow<ParentConstraint>(Hips, parts.hipTarget);
    parts.spineRootRig = build.Follow<RotationConstraint>(Spine, parts.spineRootTarget);
    parts.spineTipRig = build.Follow<RotationConstraint>(Chest, parts.spineTipTarget);
    parts.RightLegRig = build.Limb(RightFoot, Axis::Forward, parts.rightLegTarget, parts.rightLegHint);
    parts.LeftLegRig = build.Limb(LeftFoot, Axis::Forward, parts.leftLegTarget, parts.leftLegHint);
    parts.RightHandRig = build.Limb(RightHand, Axis::Back, parts.rightHandTarget, parts.rightHandHint);
    parts.LeftHandRig = build.Limb(LeftHand, Axis::Back, parts.leftHandTarget, parts.leftHandHint);

    // In first person the neck folds back, which takes the helmet out of the camera's way.
    Ref<Transform> overhead;
    parts.NeckRig = build.Follow<AimConstraint>(Neck, overhead, Vec3{0.f, 10.f, -4.f});
    parts.NeckRig->weight = 0.f;
    // Far ahead, so that the head turns gently: moving the target 1 metre sideways at 12 metres
    // turns it by about 5 degrees.
    parts.headRig = build.Follow<AimConstraint>(Head, parts.headLookAtTarget, Vec3{0.f, 0.6f, 12.f});

    const auto waist = [&](std::string name, float side) -> Ref<Transform> {
        SceneObject& chest = skeleton.GetBone(Chest)->object();
        // Children of the chest bone and not of the root, so that a passenger's hands go along
        // when the rider leans. `side` mirrors both the place and the roll: -1 gives x = -0.2 and
        // a roll of 75 degrees.
        return chest.AddChild(std::move(name), {side * 0.2f, -0.1f, -0.05f}, Euler(-85.f, 0.f, side * -75.f))
            .transform();
    };
    parts.friendLeftHandTarget = waist("Passenger's left hand", -1.f);
    parts.friendRightHandTarget = waist("Passenger's right hand", 1.f);
    return parts;
}

Animator& AddFigure(SceneObject& root, std::string_view id) {
    root.AddComponent<RenderGroup>();
    Animator& skeleton = BuildHumanoidSkeleton(root);
    DressRider(skeleton, id);
    return skeleton;
}

void BuildCharacter(SceneObject& root, std::string_view id) {
    Animator& skeleton = AddFigure(root, id);
    AnimationClip& standing = skeleton.states["standing"];
    standing.length = WaveLength;
    standing.loop = true;
    standing.pose = [&skeleton](float time) { PoseWaving(skeleton, time); };
    skeleton.defaultState = "Sitting";

    Rig& rig = root.AddComponent<Rig>();
    rig.weight = 0.f;  // until it is given a seat
    const BikerRigReferences& parts = AddRig(rig, skeleton);

    auto& poser = root.AddComponent<BikerAnimationController>();
    poser.rigBuilder = rig;
    poser.GetRigReferences();
    poser.leftHandHintTarget_rig = parts.leftHandHint;
    poser.rightHandHintTarget_rig = parts.rightHandHint;
    poser.reverseStepHeight = 0.12f;
    poser.reverseStepDistance = 0.2f;
    poser.reverseStepSpeed = 7.f;
    poser.leanHighSpeedRotateOffset = -4.f;
    poser.ragdollDummyPrefab = Template("Ragdoll", [id](SceneObject& ragdoll) { MakeRagdoll(AddFigure(ragdoll, id)); });
}

}  // namespace

void RegisterCharacters() {
    for (const std::string_view id : CharacterIds())
        Resources::AddTemplate(fmt::format("Characters/{}", id), [id](SceneObject& root) { BuildCharacter(root, id); });
}

}  // namespace Content
