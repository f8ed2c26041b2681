#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

struct ConstraintSource {
    Ref<Transform> transform;  ///< a missing one is left out
    float weight = 1.f;
};

/// Moves a transform after other transforms once a frame, after the updates.
class Constraint : public Component {
public:
    Ref<Transform> constrained;  ///< its own transform when left empty
    std::vector<ConstraintSource> sources;
    float weight = 1.f;  ///< 0..1

    void Apply(float rigWeight);

protected:
    /// The weighted means of the sources; nothing without any.
    std::optional<Vec3> SourcePosition() const;
    std::optional<Quat> SourceRotation() const;

private:
    friend class Rig;

    virtual void Solve(Transform& subject, float amount) = 0;
    void OnEnable() override;
    void OnDisable() override;

    bool solvedByRig = false;
};

class PositionConstraint : public Constraint {
public:
    Vec3 offset;  ///< metres, in world space

private:
    void Solve(Transform& subject, float amount) override;
};

class RotationConstraint : public Constraint {
private:
    void Solve(Transform& subject, float amount) override;
};

/// Takes both position and rotation.
class ParentConstraint : public Constraint {
private:
    void Solve(Transform& subject, float amount) override;
};

/// Points +z at the sources, upright in the world.
class LookAtConstraint : public Constraint {
private:
    void Solve(Transform& subject, float amount) override;
};

/// Points +z at the sources by the shortest turn, as a head does.
class AimConstraint : public Constraint {
public:
    Vec3 offset;  ///< Euler degrees added to the aim

private:
    void Solve(Transform& subject, float amount) override;
};

/// Bends a limb so that its tip, the constrained transform, takes the pose of the sources. The tip's parent and
/// grandparent are the limb's two bones. A limb that is too short stretches straight toward them.
class TwoBoneConstraint : public Constraint {
public:
    Ref<Transform> hint;  ///< the middle joint points toward it
    Vec3 bendDirection =
        Axis::Forward;  ///< where that joint points in the bones' own space: a knee forward, an elbow back

private:
    void Solve(Transform& tip, float amount) override;
};

}  // namespace Engine
