#include "bike/crash/Ragdoll.h"

#include "bike/control/GameplayUtilities.h"
#include "content/bikes/dressing/Parts.h"
#include "core/Layers.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Joint.h"

namespace Content {
namespace {

using enum HumanBone;

constexpr float AirResistance = 1.1f;  ///< N for each m/s, on every body

/// One body of a ragdoll: a capsule along its bone's y axis. Hands, feet and neck ride on their neighbours.
struct Limb {
    HumanBone bone;
    float mass;         ///< kg
    float from, to;     ///< metres along the bone
    float radius;       ///< metres
    JointRange bend;    ///< degrees about x; below 0 a hanging limb swings forward
    float twist, sway;  ///< degrees either way about y and z
};

constexpr Limb Limbs[] = {
    {Hips, 18.f, -0.14f, 0.2f, 0.15f, {}, 0.f, 0.f},
    {Spine, 22.f, 0.06f, 0.46f, 0.16f, {-25.f, 75.f}, 25.f, 25.f},
    {Head, 6.f, -0.04f, 0.27f, 0.15f, {-70.f, 40.f}, 45.f, 25.f},
    {LeftUpperArm, 4.f, -0.31f, 0.03f, 0.06f, {-160.f, 50.f}, 60.f, 80.f},
    {LeftLowerArm, 3.f, -0.4f, 0.f, 0.055f, {-135.f, 0.f}, 0.f, 0.f},
    {RightUpperArm, 4.f, -0.31f, 0.03f, 0.06f, {-160.f, 50.f}, 60.f, 80.f},
    {RightLowerArm, 3.f, -0.4f, 0.f, 0.055f, {-135.f, 0.f}, 0.f, 0.f},
    {LeftUpperLeg, 9.f, -0.42f, 0.f, 0.085f, {-115.f, 25.f}, 35.f, 40.f},
    {LeftLowerLeg, 6.f, -0.5f, 0.f, 0.075f, {0.f, 140.f}, 0.f, 0.f},
    {RightUpperLeg, 9.f, -0.42f, 0.f, 0.085f, {-115.f, 25.f}, 35.f, 40.f},
    {RightLowerLeg, 6.f, -0.5f, 0.f, 0.075f, {0.f, 140.f}, 0.f, 0.f},
};

void AddBody(SceneObject& bone, const Limb& limb) {
    const Ref<RigidBody> parent = bone.GetComponentInParent<RigidBody>();
    bone.layer = Layers::Ragdoll;
    bone.tag = GameplayUtilities::RagdollTag;

    RigidBody& body = bone.AddComponent<RigidBody>();
    body.mass = limb.mass;
    // Light limbs catch more air: they trail and flail, where an even drag would fly the rider like a statue.
    body.drag = AirResistance / limb.mass;
    body.angularDrag = 0.8f;

    auto& shape = bone.AddComponent<CapsuleCollider>();
    shape.center = {0.f, (limb.from + limb.to) / 2.f, 0.f};
    shape.height = limb.to - limb.from;
    shape.radius = limb.radius;
    shape.friction = 1.8f;
    shape.bounce = 0.15f;
    if (!parent) return;

    auto& joint = bone.AddComponent<RagdollJoint>();
    joint.connectedBody = parent;
    joint.twist = limb.bend;
    joint.swing = limb.twist;
    joint.sideSwing = limb.sway;
}

}  // namespace

void MakeRagdoll(Animator& skeleton) {
    for (const Limb& limb : Limbs) AddBody(skeleton.GetBone(limb.bone)->object(), limb);
    for (const HumanBone bone : {Hips, Head}) {
        auto& thud = skeleton.GetBone(bone)->object().AddComponent<RagdollSFX>();
        thud.timeSpace = 0.35f;
        for (int i = 0; i < 3; ++i)
            thud.clips.push_back(Resources::Load<AudioClip>(fmt::format("Audio/body_hit_{}", i)));
    }
    auto& pose = skeleton.object().AddComponent<RagdollPoseConfigs>();
    pose.GetPoseTransforms();
    pose.SetpPhysic();
}

}  // namespace Content
