/*
 * Supplies the numeric, vector, rotation and box arithmetic behind the header. Angles become
 * radians only around the trigonometric calls. Directions pass through Normalized, which turns a
 * vector too short into zero, and the rotation code relies on that zero to fall back to a defined
 * result.
 */
#include "engine/base/Math.h"

namespace Engine {
namespace {

// Clamps in double because a float cannot hold the largest int: 2147483647 would round up to
// 2147483648, which does not convert back.
int Saturate(float whole) {
    if (std::isnan(whole)) return 0;
    return int(Clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Tiny negative angles would otherwise read as almost a full turn.
float WrapDegrees(float radians) {
    // For example, -90 degrees gives 270, while -0.00005 gives 0.
    const float degrees = radians * RadToDeg;
    return degrees < -1e-4f ? degrees + 360.f : std::max(degrees, 0.f);
}

// Crosses with Up unless the vector lies close to the y axis, where that product would nearly
// vanish; Right takes over there.
Vec3 AnyPerpendicular(Vec3 unit) {
    return Normalized(Cross(std::abs(unit.y) < 0.9f ? Axis::Up : Axis::Right, unit));
}

}  // namespace

float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    return LerpUnclamped(a, b, t * t * (3.f - 2.f * t));
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

// The caller keeps `velocity` between calls, since it carries the motion from one step to the
// next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta) {
    // The lower limit keeps omega finite when smoothTime is zero.
    const float omega = 2.f / std::max(smoothTime, 1e-4f);
    const float x = omega * delta;
    // A cubic stand-in for exp(-x), exact enough over a frame and the same on every machine.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float offset = current - target;
    const float drift = (velocity + offset * omega) * delta;
    velocity = (velocity - drift * omega) * decay;
    const float result = target + (offset + drift) * decay;
    // The spring settles on the target; it never swings past it.
    if ((result - target) * offset < 0.f) {
        // Clearing the speed makes the next call start at rest, not carry on past the target.
        velocity = 0.f;
        return target;
    }
    return result;
}

// Rounding down wraps negative values upward: -30 with length 360 gives -30 + 360 = 330.
float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // For a tiny negative value the sum rounds to `length` itself, which lies outside the range,
    // so it becomes 0.
    return wrapped >= length || wrapped < 0.f ? 0.f : wrapped;
}

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The comparison is strict, so without this smallest tolerance 0 would not equal 0.
    return std::abs(b - a) < std::max(tolerance, 8.f * std::numeric_limits<float>::denorm_min());
}

int RoundToInt(float value) {
    return Saturate(std::nearbyint(value));
}
int FloorToInt(float value) {
    return Saturate(std::floor(value));
}
int CeilToInt(float value) {
    return Saturate(std::ceil(value));
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    const float turn = Repeat(to - from, 360.f);
    return turn > 180.f ? turn - 360.f : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > ShortestVector ? v / length : Vec2{};
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return SqrLength(v) > Square(maxLength) ? v / Length(v) * maxLength : v;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const float distance = Distance(current, target);
    // The zero test matters for a negative maxDistance, which moves away from the target: at the
    // target itself there is no direction to divide out.
    return distance <= maxDistance || distance == 0.f ? target : current + (target - current) / distance * maxDistance;
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const float square = SqrLength(onto);
    return square > 1e-15f ? onto * (Dot(v, onto) / square) : Vec3{};
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

Vec3 ClosestPointOnSegment(Vec3 a, Vec3 b, Vec3 point) {
    const float square = SqrLength(b - a);
    // Lerp clamps its factor, so a point beyond either end gives that end.
    return square > 0.f ? Lerp(a, b, Dot(point - a, b - a) / square) : a;
}

float Angle(Vec3 from, Vec3 to) {
    if (SqrLength(from) * SqrLength(to) < 1e-30f) return 0.f;
    // Unlike an arc cosine, this stays accurate near 0 and 180 degrees, and the vectors need not
    // be unit length.
    return std::atan2(Length(Cross(from, to)), Dot(from, to)) * RadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // Sign is 1 for zero, so opposite vectors give +180 whatever the axis.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

float Bearing(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * RadToDeg;
}

Quat Euler(Vec3 degrees) {
    const Vec3 half = degrees * (DegToRad * 0.5f);
    return Quat{std::cos(half.y), 0.f, std::sin(half.y), 0.f} * Quat{std::cos(half.x), std::sin(half.x), 0.f, 0.f} *
           Quat{std::cos(half.z), 0.f, 0.f, std::sin(half.z)};
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    // Never negative, so the pitch comes out within -90..90 before wrapping. Euler(100, 0, 0)
    // therefore reads back as pitch 80 with yaw and roll 180.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Pointing straight up or down, yaw and roll are the same turn: all of it counts as yaw.
    if (level < 1e-4f) return {WrapDegrees(pitch), WrapDegrees(std::atan2(-right.z, right.x)), 0.f};
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(degrees * DegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    const Vec3 x = Normalized(Cross(Normalized(up), z));
    // `up` is zero or parallel to the view direction and cannot fix the roll, so take the shortest
    // turn from forward.
    if (x == Vec3{}) return FromToRotation(Axis::Forward, z);
    return Normalized(glm::quat_cast(glm::mat3{x, Cross(z, x), z}));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    const float cosine = Dot(a, b);
    // For opposite vectors both parts of the quaternion below vanish; a half turn about any
    // perpendicular axis does the job.
    if (cosine < -0.999999f) return AngleAxis(180.f, AnyPerpendicular(a));
    // Adding 1 to the cosine halves the angle, as a quaternion needs. At 90 degrees this is (1,
    // axis), normalised to (0.707, 0.707 * axis). Zero input leaves (1, 0), the identity.
    return Normalized(Quat{1.f + cosine, Cross(a, b)});
}

Quat Normalized(Quat rotation) {
    const float squared = glm::dot(rotation, rotation);
    if (std::abs(squared - 1.f) < 5e-7f) return rotation;  // nearly all are, and a root is slow
    return squared > 1e-24f ? rotation / std::sqrt(squared) : Quat{};
}

Quat Slerp(Quat from, Quat to, float t) {
    return Normalized(glm::slerp(from, to, Clamp01(t)));
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping `to` when the dot product is
    // negative picks the nearer of the two.
    return Normalized(from * (1.f - t) + to * (t * Sign(glm::dot(from, to))));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // The absolute value treats a quaternion and its negative alike, so the result lies in 0..180.
    // Inverse only conjugates, so both inputs must be unit length.
    return 2.f * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * RadToDeg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0.f}, Vec4{axes[1] * scale.y, 0.f}, Vec4{axes[2] * scale.z, 0.f},
            Vec4{position, 1.f}};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The centre of an empty box would be infinity minus infinity, which is NaN.
    if (empty()) return {};
    const Vec3 middle{matrix * Vec4{center(), 1.f}};
    const Vec3 half = size() * 0.5f;
    Vec3 reach;
    // Absolute values add up each axis's largest contribution without visiting eight corners. A
    // box with half size 1 turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x and z.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3{matrix[axis]}) * half[axis];
    return {middle - reach, middle + reach};
}

}  // namespace Engine
