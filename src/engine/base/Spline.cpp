/*
 * Turns the knots into cubic Bezier spans once, in the constructor, and keeps the curve as a
 * polyline with the running distance of each sample. Position and Tangent pass a fraction to
 * Locate, which searches these distances, so equal steps in fraction are equal steps along the
 * polyline. The two lists run in parallel, and the const methods rely on their having the same
 * size.
 */
#include "engine/base/Spline.h"

namespace Engine {
namespace {

constexpr float SampleSpacing = 1.f;  ///< metres
constexpr int FewestSamplesInSpan = 8;
constexpr size_t CoarseStride = 24;  ///< samples

/// The direction in which the path passes `here`. It leans toward the longer side, so that a straight that ends in a
/// tight corner stays straight.
Vec3 Heading(Vec3 before, Vec3 here, Vec3 after) {
    // Where the path turns straight back, the points before and after coincide and their
    // difference has no direction, so the way onward stands in.
    return Normalized(after - before == Vec3{} ? after - here : after - before);
}

Vec3 Bezier(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    const float s = 1.f - t;
    return a * (s * s * s) + b * (3.f * s * s * t) + c * (3.f * s * t * t) + d * (t * t * t);
}

}  // namespace

Spline::Spline(std::vector<Vec3> points, bool closed) : knots(std::move(points)), isClosed(closed) {
    if (knots.empty()) return;
    const int count = int(knots.size());
    // A closed path wraps, with count added so that index -1 becomes the last knot. An open one
    // repeats its end knots, which makes its first heading point along the first span.
    const auto knot = [&](int i) { return knots[closed ? (i + count) % count : Clamp(i, 0, count - 1)]; };

    samples.push_back(knots.front());
    distances.push_back(0.f);
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec3 from = knot(i), to = knot(i + 1);
        const float span = Distance(from, to);
        // Coincident knots give no direction to leave by. If all coincide, only the first sample
        // remains, a case that Position and Tangent answer without Locate.
        if (span < 1e-4f) continue;
        const Vec3 leaving = from + Heading(knot(i - 1), from, to) * (span / 3.f);
        const Vec3 arriving = to - Heading(from, to, knot(i + 2)) * (span / 3.f);
        const int steps = std::max(CeilToInt(span / SampleSpacing), FewestSamplesInSpan);
        for (int step = 1; step <= steps; ++step) {
            const Vec3 sample = Bezier(from, leaving, arriving, to, float(step) / float(steps));
            distances.push_back(distances.back() + Distance(samples.back(), sample));
            samples.push_back(sample);
        }
    }
}

std::pair<size_t, float> Spline::Locate(float fraction) const {
    const float distance = Clamp01(fraction) * length();
    // Leaving the first and last entries out of the search keeps next[-1] and *next valid at both
    // ends: fraction 0 gives index 0, fraction 1 the last stretch. There must be at least two
    // samples.
    const auto next = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance);
    return {next - distances.begin() - 1, InverseLerp(next[-1], *next, distance)};
}

Vec3 Spline::Position(float fraction) const {
    if (samples.size() < 2) return samples.empty() ? Vec3{} : samples.front();
    const auto [index, t] = Locate(fraction);
    return Lerp(samples[index], samples[index + 1], t);
}

Vec3 Spline::Tangent(float fraction) const {
    if (samples.size() < 2) return Axis::Forward;
    const auto at = [this](size_t i) {
        return Normalized(samples[std::min(i + 1, samples.size() - 1)] - samples[i == 0 ? 0 : i - 1]);
    };
    const auto [index, t] = Locate(fraction);
    return Normalized(Lerp(at(index), at(index + 1), t));
}

Vec3 Spline::Up(float fraction) const {
    return LookRotation(Tangent(fraction)) * Axis::Up;
}

Spline::Nearest Spline::NearestTo(Vec3 point) const {
    Nearest best{Position(0.f), 0.f, Distance(Position(0.f), point)};
    // Without a good first guess every sample on the way toward the point would be a new best.
    for (size_t i = CoarseStride; i + 1 < samples.size(); i += CoarseStride)
        if (SqrLength(samples[i] - point) < Square(best.distance))
            best = {samples[i], distances[i] / length(), Distance(samples[i], point)};

    for (size_t i = 0; i + 1 < samples.size();) {
        const Vec3 candidate = ClosestPointOnSegment(samples[i], samples[i + 1], point);
        const float distance = Distance(candidate, point);
        if (distance < best.distance)
            best = {candidate, (distances[i] + Distance(samples[i], candidate)) / length(), distance};
        // The path cannot come closer faster than it advances, so a far stretch rules out those that follow it.
        const float ruledOut = distances[i] + distance - best.distance;
        // With a best of 2, a candidate 10 away on the stretch that starts at 30 rules out
        // everything before 38, so the search resumes at the stretch holding 38.
        const auto resume = std::upper_bound(distances.begin() + i + 1, distances.end(), ruledOut);
        // At least one step on, since a candidate that has just become the best rules out nothing.
        i = std::max<size_t>(i + 1, resume - distances.begin() - 1);
    }
    return best;
}

}  // namespace Engine
