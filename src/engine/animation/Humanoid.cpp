/*
 * Holds the rest pose of a jointed figure in one constant table and builds a matching tree of
 * scene objects from it. The two lookups index the table by the bone's enum value. The builder
 * walks the bones in enum order, hangs each under its parent's object and records its transform in
 * the animator, where the next bones look up their parent.
 */
#include "engine/animation/Humanoid.h"

#include "engine/animation/Animator.h"

namespace Engine {
namespace {

struct Joint {
    HumanBone parent;
    // Measured from the figure's origin, not from the parent joint.
    Vec3 position;
};

using enum HumanBone;

// The rows must keep the order of the enum, whose value is the index.
constexpr Joint Joints[HumanBoneCount] = {
    {Hips, {0.f, 0.95f, 0.f}},            // Hips
    {Hips, {0.f, 1.05f, 0.f}},            // Spine
    {Spine, {0.f, 1.24f, 0.f}},           // Chest
    {Chest, {0.f, 1.47f, 0.f}},           // Neck
    {Neck, {0.f, 1.55f, 0.f}},            // Head
    {Chest, {-0.2f, 1.42f, 0.f}},         // LeftUpperArm
    {LeftUpperArm, {-0.2f, 1.11f, 0.f}},  // LeftLowerArm
    {LeftLowerArm, {-0.2f, 0.82f, 0.f}},  // LeftHand
    {Chest, {0.2f, 1.42f, 0.f}},          // RightUpperArm
    {RightUpperArm, {0.2f, 1.11f, 0.f}},  // RightLowerArm
    {RightLowerArm, {0.2f, 0.82f, 0.f}},  // RightHand
    {Hips, {-0.1f, 0.91f, 0.f}},          // LeftUpperLeg
    {LeftUpperLeg, {-0.1f, 0.49f, 0.f}},  // LeftLowerLeg
    {LeftLowerLeg, {-0.1f, 0.08f, 0.f}},  // LeftFoot
    {Hips, {0.1f, 0.91f, 0.f}},           // RightUpperLeg
    {RightUpperLeg, {0.1f, 0.49f, 0.f}},  // RightLowerLeg
    {RightLowerLeg, {0.1f, 0.08f, 0.f}},  // RightFoot
};

}  // namespace

Vec3 RestPosition(HumanBone bone) {
    return Joints[size_t(bone)].position;
}

HumanBone ParentBone(HumanBone bone) {
    return Joints[size_t(bone)].parent;
}

Animator& BuildHumanoidSkeleton(SceneObject& root) {
    Animator& animator = root.AddComponent<Animator>();
    for (const HumanBone bone : EnumValues<HumanBone>()) {
        SceneObject& parent = bone == Hips ? root : animator.GetBone(ParentBone(bone))->object();
        // Turns two positions from the table into an offset between them: the chest hangs 1.24 -
        // 1.05 = 0.19 above the spine.
        const Vec3 origin = bone == Hips ? Vec3{} : RestPosition(ParentBone(bone));
        animator.bones[size_t(bone)] = parent.AddChild(EnumName(bone), RestPosition(bone) - origin).transform();
    }
    return animator;
}

}  // namespace Engine
