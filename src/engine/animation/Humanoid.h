#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace Engine {

class Animator;
class SceneObject;

/// The bones of a figure made of rigid parts. A bone comes after its parent.
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
};
NAME_ENUM(HumanBone, Hips, Spine, Chest, Neck, Head, LeftUpperArm, LeftLowerArm, LeftHand, RightUpperArm, RightLowerArm,
          RightHand, LeftUpperLeg, LeftLowerLeg, LeftFoot, RightUpperLeg, RightLowerLeg, RightFoot)

inline constexpr size_t HumanBoneCount = size_t(HumanBone::RightFoot) + 1;

/// Where a bone's joint is at rest, from the point on the ground between the feet. At rest the figure stands facing +z
/// with its arms hanging down, and no bone is turned: limbs run along their -y.
Vec3 RestPosition(HumanBone bone);
/// The hips are their own parent.
HumanBone ParentBone(HumanBone bone);

/// Adds an object for each bone under `root`, named after it, and to `root` the animator that knows them.
Animator& BuildHumanoidSkeleton(SceneObject& root);

}  // namespace Engine
