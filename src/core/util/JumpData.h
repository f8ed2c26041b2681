#pragma once

#include "core/Prelude.h"

namespace Base {

/// A ballistic flight from the origin.
template <class T>
struct Jump {
    T gravity;          ///< metres a second squared
    T initialVelocity;  ///< metres a second
};
using JumpData = Jump<float>;
using JumpData3D = Jump<Vec3>;

namespace JumpDataExtend {
template <class T>
T GetPositionAtTime(const Jump<T>& jump, float time) {
    return jump.initialVelocity * time + jump.gravity * (time * time / 2.f);
}
}  // namespace JumpDataExtend

}  // namespace Base
