#pragma once

#include "core/Prelude.h"

namespace Game {

/// A point of a race path.
struct Waypoint {
    int index = 0;  ///< whole spacings from the start
    Vec3 position;
    Vec3 direction;        ///< of any length
    Vec3 normal;           ///< up
    float distance = 0.f;  ///< metres from the start
    float size = 0.f;      ///< the path's `size`; 0 in a point that was asked for

    Vec3 right() const { return Cross(Normalized(normal), Normalized(direction)); }
    Vec3 rightPosition() const { return position + right() * size; }
    Vec3 leftPosition() const { return position - right() * size; }
};

}  // namespace Game
