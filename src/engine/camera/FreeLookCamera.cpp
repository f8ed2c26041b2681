#include "engine/camera/FreeLookCamera.h"

namespace Engine {
namespace {

constexpr float LeastTravelSpeed = 2.f;  ///< m/s; a slower or reversing target is followed from behind
constexpr int HeightSteps = 200;         ///< how finely a forced pose is matched

/// `wayBack` leads from the axis' value to where it rests.
void Turn(OrbitAxis& axis, float wayBack, float delta) {
    axis.value += axis.input * axis.speed * delta;
    axis.idleTime = axis.input == 0.f ? axis.idleTime + delta : 0.f;
    if (axis.recenters && axis.idleTime > axis.recenterWait)
        axis.value += wayBack * DampingShare(axis.recenterTime, delta);
}

}  // namespace

void FreeLookCamera::ForcePose(Vec3 position, Quat rotation) {
    transform().SetPose(position, rotation);
    if (!follow) return;
    tracker.Update(*follow, binding, damping, 0.f, true);
    const Vec3 offset = Inverse(tracker.rotation()) * (position - tracker.position());
    xAxis.value = Bearing(-offset);
    const auto miss = [&](float y) { return Distance(offset, OrbitOffset(xAxis.value, y)); };
    for (int step = 0; step <= HeightSteps; ++step)
        if (const float y = float(step) / HeightSteps; miss(y) < miss(yAxis.value)) yAxis.value = y;
}

CameraView FreeLookCamera::Compute(float delta, bool snap) {
    if (!follow) return {transform().position(), transform().rotation(), lens};

    const Vec3 before = tracker.position();
    tracker.Update(*follow, binding, damping, delta, snap);
    TurnAxes(delta, snap ? Vec3{} : Inverse(tracker.rotation()) * (tracker.position() - before));

    const Vec3 position = tracker.position() + tracker.rotation() * OrbitOffset(xAxis.value, yAxis.value);
    // The aim trails with the body, so that a bump moves the target on the screen and not the horizon.
    const Vec3 point = (lookAt ? lookAt : follow)->position() + tracker.lag();
    return Aim(position, point, Axis::Up, delta, snap);
}

void FreeLookCamera::TurnAxes(float delta, Vec3 travel) {
    float rest = xAxis.center;
    if (heading == OrbitHeading::Velocity && travel.z > LeastTravelSpeed * delta) rest += Bearing(travel);
    Turn(xAxis, DeltaAngle(xAxis.value, rest), delta);
    Turn(yAxis, yAxis.center - yAxis.value, delta);
    xAxis.value = DeltaAngle(0.f, xAxis.value);
    yAxis.value = Clamp01(yAxis.value);
}

Vec3 FreeLookCamera::OrbitOffset(float x, float y) const {
    // The parabola through the three rings.
    const Vec3 shares{(2.f * y - 1.f) * (y - 1.f), 4.f * y * (1.f - y), y * (2.f * y - 1.f)};
    const float height = Dot(shares, Vec3{bottom.height, middle.height, top.height});
    const float radius = Dot(shares, Vec3{bottom.radius, middle.radius, top.radius});
    return AngleAxis(x, Axis::Up) * Vec3{0.f, height, -radius};
}

}  // namespace Engine
