#include "engine/camera/TargetTracker.h"

#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr float TeleportSpeed = 200.f;   ///< m/s; nothing travels faster
constexpr float TeleportDistance = 4.f;  ///< metres; a shorter hop, such as to a new target, is smoothed

/// A target that points straight up or down has no heading of its own.
float HeadingOf(const Transform& target, float fallback) {
    const Vec3 forward = Flat(target.forward());
    return SqrLength(forward) < 0.01f ? fallback : Bearing(forward);
}

/// What remains of a lag when the target has moved steadily by `moved` meanwhile.
float Trail(float lag, float moved, float time, float delta) {
    if (time <= 0.f) return 0.f;
    if (delta <= 0.f) return lag - moved;
    return LerpUnclamped(lag, -moved / delta * time, DampingShare(time, delta));
}

}  // namespace

float DampingShare(float time, float delta) {
    return time > 0.f ? 1.f - std::exp(-delta / time) : 1.f;
}

void TargetTracker::Update(const Transform& target, BindingMode binding, const CameraDamping& damping, float delta,
                           bool snap) {
    const Vec3 moved = target.position() - targetPosition;
    targetPosition = target.position();
    snap = snap || Length(moved) > TeleportDistance + TeleportSpeed * delta;

    const bool locked = binding == BindingMode::LockToTarget;
    const float wantedHeading = binding == BindingMode::WorldSpace ? 0.f : HeadingOf(target, heading);
    const Quat wantedTilt = locked ? AngleAxis(-wantedHeading, Axis::Up) * target.rotation() : Quat{};
    const float headingShare = DampingShare(locked ? damping.heading : damping.looseHeading, delta);
    heading = Repeat(LerpAngle(heading, wantedHeading, snap ? 1.f : headingShare), 360.f);
    tilt = Slerp(tilt, wantedTilt, snap ? 1.f : DampingShare(damping.tilt, delta));

    Vec3 ownTrail = Inverse(rotation()) * trail;
    const Vec3 ownMove = Inverse(rotation()) * moved;
    for (int axis = 0; axis < 3; ++axis)
        ownTrail[axis] = snap ? 0.f : Trail(ownTrail[axis], ownMove[axis], damping.position[axis], delta);
    trail = ClampLength(rotation() * ownTrail, damping.maxLag);
}

}  // namespace Engine
