#pragma once

#include <vector>

#include "content/Prelude.h"

namespace Playtest {
using namespace Content;

/// A line to ride along, and how far along it a bike has come.
class RideLine {
public:
    float leeway = 0.f;     ///< metres that a rider may swerve to either side
    bool givesWay = false;  ///< to crossing and oncoming cars

    /// `speedLimit`, in m/s, holds from this point to the next.
    void Add(Vec3 position, float speedLimit = Infinity);
    bool empty() const { return points.size() < 2; }
    float remaining() const { return points.back().distance - progress; }

    /// Moves the progress to the nearest point, within `reach` metres of where it was. Gives the distance to the line.
    float Follow(Vec3 position, float reach);
    /// Beyond its end the line runs straight on.
    Vec3 Ahead(float metres, float right = 0.f) const;
    /// The fastest that a bike may go here, in m/s, to make every bend and limit ahead.
    float SafeSpeed() const;

private:
    struct Point {
        Vec3 position;
        float distance = 0.f;
        float speedLimit = Infinity;
    };

    size_t StretchAt(float distance) const;
    Vec3 PositionAt(float distance) const;

    std::vector<Point> points;
    float progress = 0.f;
};

}  // namespace Playtest
