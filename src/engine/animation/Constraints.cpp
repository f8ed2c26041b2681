/*
 * Moves and turns transforms after weighted sources. `Apply` combines the constraint's weight with
 * the rig's, picks the subject and hands both to the type's `Solve`, which blends from the current
 * pose towards the goal and does nothing without a usable source.
 */
#include "engine/animation/Constraints.h"

#include "engine/animation/AnimationSystem.h"

namespace Engine {
namespace {

void TurnTo(Transform& subject, Quat rotation, float amount) {
    subject.setRotation(amount < 1.f ? Slerp(subject.rotation(), rotation, amount) : rotation);
}

/// The rotation that lays a bone's own `along` and `side` directions on the given ones in the world.
Quat Orient(Vec3 ownAlong, Vec3 ownSide, Vec3 along, Vec3 side) {
    // The inverse takes the bone's own directions to the standard axes, and the outer rotation
    // takes those to the world directions.
    return LookRotation(along, side) * Inverse(LookRotation(ownAlong, ownSide));
}

}  // namespace

void Constraint::Apply(float rigWeight) {
    const float amount = Clamp01(weight * rigWeight);
    if (amount > 0.f) Solve(constrained ? *constrained : transform(), amount);
}

std::optional<Vec3> Constraint::SourcePosition() const {
    std::optional<Vec3> mean;
    float total = 0.f;
    for (const ConstraintSource& source : sources) {
        if (!source.transform || source.weight <= 0.f) continue;
        // The weight joins the total first to give a running mean: weights 1, 1 and 2 blend by 1/2
        // and then 2/4, which leaves shares of 1/4, 1/4 and 1/2.
        total += source.weight;
        mean = mean ? Lerp(*mean, source.transform->position(), source.weight / total) : source.transform->position();
    }
    return mean;
}

std::optional<Quat> Constraint::SourceRotation() const {
    std::optional<Quat> mean;
    float total = 0.f;
    for (const ConstraintSource& source : sources) {
        if (!source.transform || source.weight <= 0.f) continue;
        total += source.weight;
        mean = mean ? Slerp(*mean, source.transform->rotation(), source.weight / total) : source.transform->rotation();
    }
    return mean;
}

void Constraint::OnEnable() {
    // `solvedByRig` has to be the same at disable, or the constraint would stay in the list.
    if (!solvedByRig) AnimationSystem::Get().constraints.Add(*this);
}

void Constraint::OnDisable() {
    if (!solvedByRig) AnimationSystem::Get().constraints.Remove(*this);
}

void PositionConstraint::Solve(Transform& subject, float amount) {
    if (const auto position = SourcePosition())
        subject.setPosition(Lerp(subject.position(), *position + offset, amount));
}

void RotationConstraint::Solve(Transform& subject, float amount) {
    if (const auto rotation = SourceRotation()) TurnTo(subject, *rotation, amount);
}

void ParentConstraint::Solve(Transform& subject, float amount) {
    const auto position = SourcePosition();
    if (!position) return;
    subject.setPosition(Lerp(subject.position(), *position, amount));
    // The rotation cannot be empty here, since the position above passed the same source filter.
    TurnTo(subject, *SourceRotation(), amount);
}

void LookAtConstraint::Solve(Transform& subject, float amount) {
    if (const auto point = SourcePosition()) TurnTo(subject, LookRotation(*point - subject.position()), amount);
}

void AimConstraint::Solve(Transform& subject, float amount) {
    const auto point = SourcePosition();
    if (!point) return;
    // The shortest turn onto the target keeps the subject's roll, where `LookRotation` would reset
    // it. The offset then applies in the subject's own axes.
    const Quat aimed = FromToRotation(subject.forward(), *point - subject.position()) * subject.rotation();
    TurnTo(subject, aimed * Euler(offset), amount);
}

void TwoBoneConstraint::Solve(Transform& tip, float amount) {
    const auto goal = SourcePosition();
    if (!goal) return;
    // The tip must have a parent and a grandparent: they are the two bones that get turned.
    Transform& lower = *tip.parent();
    Transform& upper = *lower.parent();

    const Vec3 root = upper.position();
    const float upperLength = Distance(root, lower.position());
    const float lowerLength = Distance(lower.position(), tip.position());
    const Vec3 toGoal = Normalized(*goal - root);
    // Bones of 0.4 and 0.3 allow a reach from 0.101 to 0.7, so a goal 1 away counts as 0.7 away.
    // The lower bound also keeps the division below from dividing by 0.
    const float reach =
        Clamp(Distance(root, *goal), std::abs(upperLength - lowerLength) + 0.001f, upperLength + lowerLength);

    // The middle joint lies on a circle round the line to the goal; the hint picks the point on it.
    const Vec3 wanted = hint ? hint->position() - root : upper.TransformDirection(bendDirection);
    const Vec3 outward = LookRotation(toGoal, wanted) * Axis::Up;
    // By the law of cosines, bones of 0.4 and 0.3 with a reach of 0.5 put the joint 0.32 along the
    // line and 0.24 outward.
    const float along = (Square(reach) + Square(upperLength) - Square(lowerLength)) / (2.f * reach);
    const Vec3 middle = toGoal * along + outward * std::sqrt(std::max(Square(upperLength) - Square(along), 0.f));

    // Both bones share the hinge's axis, so the limb never twists against itself.
    const Vec3 hinge = Cross(toGoal, outward);
    // A child's local position is the direction of its parent bone, in that bone's own axes.
    const Vec3 upperAxis = lower.localPosition(), lowerAxis = tip.localPosition();
    // Parents turn first, because each turn carries the bones below it along.
    TurnTo(upper, Orient(upperAxis, Cross(upperAxis, bendDirection), middle, hinge), amount);
    TurnTo(lower, Orient(lowerAxis, Cross(lowerAxis, bendDirection), toGoal * reach - middle, hinge), amount);
    TurnTo(tip, *SourceRotation(), amount);
}

}  // namespace Engine
