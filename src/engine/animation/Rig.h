#pragma once

#include <vector>

#include "engine/animation/Constraints.h"

namespace Engine {

class Animator;

/// Poses a humanoid by constraints, solved in the order they were added, on top of what its animator plays.
class Rig : public Component {
public:
    float weight = 1.f;  ///< 0 leaves the animator's pose alone
    /// Leaves the bones as they are, at no cost: for frames in which no target has moved.
    bool holdsPose = false;

    /// Adds a constraint on `bone` to the rig's object, which must not have woken yet.
    template <class T>
    T& Add(Ref<Transform> bone) {
        T& constraint = object().AddComponent<T>();
        constraint.constrained = bone;
        constraint.solvedByRig = true;
        constraints.push_back(constraint);
        return constraint;
    }

    /// The frame loop does this once a frame; call it for a pose that is needed sooner.
    void Solve();

private:
    friend class AnimationSystem;

    void OnEnable() override;
    void OnDisable() override;
    /// Without it a constraint of less than full weight would creep toward its target from frame to frame.
    void ResetPose();

    Ref<Animator> animator;
    std::vector<Ref<Constraint>> constraints;
};

}  // namespace Engine
