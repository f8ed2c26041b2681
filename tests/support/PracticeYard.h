#pragma once

#include "content/Prelude.h"

namespace Content {

/// An airstrip to try a bike on. Its children "Straight", "Corner", "Curve", "Ramp" and "Wall" are places to start,
/// each facing +z and what it is named after.
namespace PracticeYard {

inline constexpr Vec3 straightStart{0.f, 0.f, 0.f};
inline constexpr float straightLength = 1500.f;  ///< metres

/// A walled street of `streetWidth` that turns square to the right about `cornerCentre`.
inline constexpr Vec3 cornerCentre{60.f, 0.f, 60.f};
inline constexpr float streetWidth = 14.f;  ///< metres

inline constexpr Vec3 rampFoot{-40.f, 0.f, 80.f};

/// The middle of the foot of a thin wall, across the way.
inline constexpr Vec3 wallFoot{-80.f, 0.f, 60.f};

void Build(SceneObject& root);

}  // namespace PracticeYard
}  // namespace Content
