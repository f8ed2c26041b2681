#pragma once

#include "engine/base/Math.h"

namespace Engine {

class Transform;

/// How much of its follow target's rotation a camera takes on.
enum class BindingMode {
    LockToTarget,
    LockToTargetWithWorldUp,  ///< the heading alone
    WorldSpace,               ///< none
};

/// How a camera trails its target. Each time is the seconds in which a lag shrinks to about a third; 0 is rigid, and
/// `Infinity` holds it where it is.
struct CameraDamping {
    Vec3 position;       ///< across, up and along the target
    float maxLag = 1.f;  ///< metres by which the position may trail
    float heading = 0.f;
    float tilt = 0.f;          ///< pitch and roll
    float looseHeading = 0.f;  ///< in place of `heading` with world up, where the target may be tumbling
};

/// The smoothed pose of a follow target, from which a camera is placed.
class TargetTracker {
public:
    /// With `snap`, or when the target has been teleported, nothing trails.
    void Update(const Transform& target, BindingMode binding, const CameraDamping& damping, float delta, bool snap);

    Vec3 position() const { return targetPosition + trail; }
    Quat rotation() const { return AngleAxis(heading, Axis::Up) * tilt; }
    /// From the target to `position`.
    Vec3 lag() const { return trail; }

private:
    Vec3 targetPosition;
    Vec3 trail;
    float heading = 0.f;
    Quat tilt;
};

/// The share of a lag that a damping time removes in `delta` seconds, whatever the frame rate.
float DampingShare(float time, float delta);

}  // namespace Engine
