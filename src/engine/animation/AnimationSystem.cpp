/*
 * Hooks the animation work into the frame once, when the system is first asked for, and keeps the
 * lists that components join and leave.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/scene/Frame.h"

namespace Engine {

AnimationSystem& AnimationSystem::Get() {
    // Allocated and not deleted, so components can still leave the lists during shutdown.
    static auto& system = *new AnimationSystem;
    return system;
}

AnimationSystem::AnimationSystem() {
    Frame::AddSystem(Frame::Stage::Animation, [this] {
        rigs.ForEach([](Rig& rig) {
            if (!rig.holdsPose) rig.ResetPose();
        });
        animators.ForEach([](Animator& animator) { animator.Advance(); });
        rigs.ForEach([](Rig& rig) {
            if (!rig.holdsPose) rig.Solve();
        });
        constraints.ForEach([](Constraint& constraint) { constraint.Apply(1.f); });
    });
}

}  // namespace Engine
