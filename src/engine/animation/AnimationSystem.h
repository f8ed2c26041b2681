#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Constraints.h"
#include "engine/animation/Rig.h"
#include "engine/scene/ComponentList.h"

namespace Engine {

/// After the frame's updates: plays the animators, solves the rigs over their poses, then applies the lone constraints.
class AnimationSystem {
public:
    static AnimationSystem& Get();

    ComponentList<Animator> animators;
    ComponentList<Rig> rigs;
    ComponentList<Constraint> constraints;

private:
    AnimationSystem();
};

}  // namespace Engine
