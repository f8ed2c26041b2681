/*
 * Keeps a route as points that each carry their distance from the start, so that one number, the
 * progress, tells where a bike is. Add builds the list, Follow moves the progress along it, and
 * Ahead and SafeSpeed read positions and speeds relative to that progress. Follow and the readers
 * need at least two points, which empty() tells.
 */
#include "playtest/autopilot/RideLine.h"

namespace Playtest {
namespace {

constexpr float Braking = 9.f;           ///< m/s² that the plan counts on
constexpr float TurnRate = 0.75f;        ///< rad/s, likewise
constexpr float SlowestBend = 7.f;       ///< m/s
constexpr float PlanningRange = 240.f;   ///< metres
constexpr float BendSpan = 8.f;          ///< metres to either side over which a bend is measured
constexpr float ShortestStretch = 0.2f;  ///< metres

}  // namespace

void RideLine::Add(Vec3 position, float speedLimit) {
    if (points.empty()) return points.push_back({position, 0.f, speedLimit});
    const float length = Distance(points.back().position, position);
    // A point this near adds no stretch but hands its limit to the last one. So no stretch has a
    // length near zero, and PositionAt can divide by it.
    if (length < ShortestStretch) {
        points.back().speedLimit = speedLimit;
        return;
    }
    points.push_back({position, points.back().distance + length, speedLimit});
}

size_t RideLine::StretchAt(float distance) const {
    const auto next = std::ranges::upper_bound(points, distance, {}, &Point::distance);
    // The clamp maps distances before the start to the first stretch and those past the end to the
    // last, which PositionAt then extends.
    return Clamp<size_t>(next - points.begin(), 1, points.size() - 1) - 1;
}

Vec3 RideLine::PositionAt(float distance) const {
    const size_t stretch = StretchAt(distance);
    const Point &from = points[stretch], &to = points[stretch + 1];
    return LerpUnclamped(from.position, to.position, (distance - from.distance) / (to.distance - from.distance));
}

float RideLine::Follow(Vec3 position, float reach) {
    float nearest = Infinity;
    // Both ends of the search are fixed before the loop changes the progress. Keeping to nearby
    // stretches stops a bike from jumping to another part of a line that crosses itself.
    const size_t last = StretchAt(progress + reach);
    for (size_t i = StretchAt(progress - reach); i <= last; ++i) {
        const Vec3 point = ClosestPointOnSegment(points[i].position, points[i + 1].position, position);
        if (Distance(point, position) >= nearest) continue;
        nearest = Distance(point, position);
        progress = points[i].distance + Distance(points[i].position, point);
    }
    return nearest;
}

Vec3 RideLine::Ahead(float metres, float right) const {
    const Vec3 point = PositionAt(progress + metres);
    const Vec3 direction = Normalized(Flat(PositionAt(progress + metres + 1.f) - point));
    return point + Cross(Axis::Up, direction) * right;
}

float RideLine::SafeSpeed() const {
    float safe = Infinity;
    // Past the end by BendSpan or more the loop doesn't run, and the speed is unlimited.
    for (float ahead = 0.f; ahead < std::min(PlanningRange, remaining() + BendSpan); ahead += BendSpan * 0.5f) {
        const float at = progress + ahead;
        const Vec3 middle = PositionAt(at);
        const float bend = Angle(Flat(middle - PositionAt(at - BendSpan)), Flat(PositionAt(at + BendSpan) - middle));
        // A bend of 10° gives 8 / 0.175 = 46 m, good for 34 m/s; the floor under the angle keeps a
        // straight from dividing by zero.
        const float radius = BendSpan / std::max(bend * DegToRad, 1e-4f);
        const float limit = std::min(points[StretchAt(at)].speedLimit, std::max(radius * TurnRate, SlowestBend));
        // The speed from which braking still meets the limit there: 7 m/s at 48 m ahead allows
        // sqrt(49 + 864) = 30 m/s here.
        safe = std::min(safe, std::sqrt(Square(limit) + 2.f * Braking * ahead));
    }
    return safe;
}

}  // namespace Playtest
