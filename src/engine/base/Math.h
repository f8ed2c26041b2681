#pragma once

// Left-handed: x right, y up, z forward. Lengths are metres and angles degrees. Vectors start at zero and
// rotations at the identity.

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180.f;
inline constexpr float RadToDeg = 180.f / Pi;
inline constexpr float ShortestVector = 1e-5f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

namespace Axis {
inline constexpr Vec3 Right{1.f, 0.f, 0.f};
inline constexpr Vec3 Up{0.f, 1.f, 0.f};
inline constexpr Vec3 Forward{0.f, 0.f, 1.f};
inline constexpr Vec3 Left{-1.f, 0.f, 0.f};
inline constexpr Vec3 Down{0.f, -1.f, 0.f};
inline constexpr Vec3 Back{0.f, 0.f, -1.f};
}  // namespace Axis

// Numbers

/// Lets NaN through, and accepts low > high.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}
/// `a + b` as a `T`, held at the ends of its range instead of wrapping round. Counts read from files may stand at
/// either end already, so whatever adds to one goes through this.
template <std::integral T = int>
constexpr T SaturatingSum(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) sum = b < 0 ? INT64_MIN : INT64_MAX;
    return static_cast<T>(Clamp<int64_t>(sum, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}
/// 1 for zero too.
constexpr float Sign(float value) {
    return value >= 0.f ? 1.f : -1.f;
}
constexpr float Square(float value) {
    return value * value;
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
/// Where `value` lies between a and b, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0.f : Clamp01((value - a) / (b - a));
}
float SmoothStep(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
/// A critically damped spring that reaches `target` in about `smoothTime` seconds, and never passes it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// Equal within a millionth of the larger magnitude.
bool Approximately(float a, float b);

/// Halves go to even. These three saturate at the ends of `int` and give 0 for NaN.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

// Angles

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
/// Takes the short way round; the result is not wrapped.
float LerpAngle(float from, float to, float t);

// Vectors

inline float Dot(Vec2 a, Vec2 b) {
    return glm::dot(a, b);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float SqrLength(Vec2 v) {
    return Dot(v, v);
}
inline float SqrLength(Vec3 v) {
    return Dot(v, v);
}
inline float Length(Vec2 v) {
    return std::sqrt(SqrLength(v));
}
inline float Length(Vec3 v) {
    return std::sqrt(SqrLength(v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
inline Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
/// The vector with its height dropped.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0.f, v.z};
}
/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
inline Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > ShortestVector ? v / length : Vec3{};
}
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 ClosestPointOnSegment(Vec3 a, Vec3 b, Vec3 point);
/// 0..180; 0 when either vector is zero.
float Angle(Vec3 from, Vec3 to);
/// Positive when the turn is clockwise as seen from the tip of `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// The yaw that faces along `direction`, seen from above: 0 for +z, 90 for +x, in -180..180.
float Bearing(Vec3 direction);

// Rotations

/// Turns about z, then x, then y: +x pitches the nose down, +y turns right, +z leans left.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
/// Each angle in [0, 360); a pitch beyond 90 degrees folds back.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The identity for a zero `forward`; safe when `forward` is parallel to `up`.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
/// The identity for the zero quaternion.
Quat Normalized(Quat rotation);
/// Both clamp `t` and take the short arc; `Lerp` is the normalised straight blend.
Quat Slerp(Quat from, Quat to, float t);
Quat Lerp(Quat from, Quat to, float t);
float Angle(Quat a, Quat b);

/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = Vec3{1.f});

// Regions

/// A rectangle by its lowest corner and its size.
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max().x && p.y <= max().y; }
    /// Whether the other lies within this one, sticking out by no more than `slack` on any side.
    bool Contains(const Rect& other, float slack = 0.f) const {
        return other.min.x + slack >= min.x && other.min.y + slack >= min.y && other.max().x <= max().x + slack &&
               other.max().y <= max().y + slack;
    }
    /// Whether the two share more than `touch` along both axes: rectangles that overlap by no more than that only
    /// touch, and with none, those that share an edge do.
    bool Overlaps(const Rect& other, float touch = 0.f) const {
        const Vec2 low = glm::max(min, other.min);
        const Vec2 high = glm::min(max(), other.max());
        return low.x + touch < high.x && low.y + touch < high.y;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; empty until it holds a point.
struct Bounds {
    Vec3 min{Infinity};
    Vec3 max{-Infinity};

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    /// Corner `i` takes the maximum along x where bit 0 of `i` is set, along y for bit 1 and along z for bit 2.
    std::array<Vec3, 8> Corners() const {
        std::array<Vec3, 8> corners;
        for (size_t i = 0; i < corners.size(); ++i)
            corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
        return corners;
    }
    /// The box around this one after it has been transformed.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace Engine
