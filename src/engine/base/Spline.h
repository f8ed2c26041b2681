#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace Engine {

/// A smooth path through points. A fraction is a share of the path's length, clamped to 0..1.
class Spline {
public:
    struct Nearest {
        Vec3 position;
        float fraction = 0.f;
        float distance = 0.f;  ///< from the point asked about
    };

    Spline() = default;
    explicit Spline(std::vector<Vec3> points, bool closed = false);

    const std::vector<Vec3>& points() const { return knots; }
    bool closed() const { return isClosed; }
    float length() const { return distances.empty() ? 0.f : distances.back(); }

    Vec3 Position(float fraction) const;
    /// Of unit length.
    Vec3 Tangent(float fraction) const;
    /// Square to the tangent, as near to the world's up as it can be.
    Vec3 Up(float fraction) const;
    Nearest NearestTo(Vec3 point) const;

private:
    /// The sample that starts the stretch holding `fraction`, and how far along that stretch it lies.
    std::pair<size_t, float> Locate(float fraction) const;

    std::vector<Vec3> knots;
    bool isClosed = false;
    std::vector<Vec3> samples;     ///< about a metre apart
    std::vector<float> distances;  ///< along the path, for each sample
};

}  // namespace Engine
