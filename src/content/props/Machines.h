#pragma once

// Moving obstacles. Lengths are metres.

#include "content/Prelude.h"

namespace Content {

/// A padded bar at wheel height that sweeps `reach` round its post, at `turnRate` degrees a second.
SceneObject& AddSpinner(SceneObject& parent, Vec3 position, float reach, float turnRate);
/// A ram that punches `stroke` out along the rotation's forward axis, at `pace` radians a second.
SceneObject& AddPiston(SceneObject& parent, Vec3 position, Quat rotation, float stroke, float pace);

inline constexpr Vec2 LiftSize{7.f, 10.f};
/// A platform that takes a bike which stops on it up by `height`.
SceneObject& AddLift(SceneObject& parent, Vec3 position, Quat rotation, float height);

}  // namespace Content
