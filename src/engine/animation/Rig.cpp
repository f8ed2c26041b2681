/*
 * Applies the enabled constraints in list order, each scaled by the rig's weight, and keeps the
 * rig listed with the animation system while it is enabled.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/AnimationSystem.h"

namespace Engine {

void Rig::Solve() {
    for (const Ref<Constraint>& constraint : constraints)
        if (constraint->enabled()) constraint->Apply(weight);
}

void Rig::OnEnable() {
    animator = GetComponent<Animator>();
    AnimationSystem::Get().rigs.Add(*this);
}

void Rig::OnDisable() {
    AnimationSystem::Get().rigs.Remove(*this);
}

void Rig::ResetPose() {
    if (animator) animator->ResetBones();
}

}  // namespace Engine
