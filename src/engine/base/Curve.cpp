/*
 * Straight segments are stored as Hermite keys whose tangents equal the segment's slope, so one
 * evaluator serves every curve; it finds its segment by binary search and relies on the keys
 * rising in time.
 */
#include "engine/base/Curve.h"

#include <algorithm>

namespace Engine {

Curve Curve::Linear(std::vector<Key> points) {
    for (size_t i = 1; i < points.size(); ++i) {
        const float span = points[i].time - points[i - 1].time;
        // Two keys at the same time get slope 0 instead of a division by zero.
        const float slope = span > 0.f ? (points[i].value - points[i - 1].value) / span : 0.f;
        points[i - 1].outTangent = points[i].inTangent = slope;
    }
    Curve curve;
    curve.keys = std::move(points);
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.f;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    if (next == keys.end()) return keys.back().value;

    // Here last.time <= time < next->time, so the span is positive even when keys share a time.
    const Key& last = next[-1];
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    const float rest = 1.f - t;
    return last.value + (next->value - last.value) * (t * t * (3.f - 2.f * t)) +
           span * t * rest * (last.outTangent * rest - next->inTangent * t);
}

}  // namespace Engine
