/*
 * Casts a ray down from above the hub each fixed step, turns the distance into a spring and damper
 * force plus limited friction, and applies it to the body above at the hub.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace Engine {

Vec3 WheelCollider::worldPosition() const {
    return transform().position() - transform().up() * drop;
}

Quat WheelCollider::worldRotation() const {
    return transform().rotation() * glm::angleAxis(roll, Vec3(1.f, 0.f, 0.f));
}

void WheelCollider::FixedUpdate() {
    const Ref<RigidBody> body = GetComponentInParent<RigidBody>();
    const Vec3 hub = transform().position(), up = transform().up();
    // Starts one travel above the hub, so ground that has pushed the wheel up is still found. With
    // the default sizes, a distance of 0.45 means a drop of 0, and 0.57 a full droop of 0.12.
    const auto hit = Physics::Raycast(hub + up * travel, -up, radius + 2.f * travel, groundLayers);
    drop = hit ? std::max(hit->distance - travel - radius, -travel) : travel;
    if (!hit || !body) return;

    // Forces are per kilogram of this wheel's load. The spring carries that load at rest, and nothing at full droop.
    const float dt = Time::fixedStep();
    const Vec3 velocity = body->PointVelocity(hub);
    const float stiffness = -Physics::gravity.y / travel;
    const float damping = 2.f * dampingRatio * std::sqrt(stiffness);
    const float lift = std::max(stiffness * (travel - drop) - damping * glm::dot(velocity, hit->normal), 0.f);
    const auto resist = [&](Vec3 axis, float coefficient) {
        // Asks for half the sliding speed to go within one step, limited by friction, so the push
        // does not itself reverse the slide.
        return axis * std::clamp(-0.5f * glm::dot(velocity, axis) / dt, -coefficient * lift, coefficient * lift);
    };

    const Vec3 push = hit->normal * lift + resist(transform().right(), grip) + resist(transform().forward(), brake);
    body->AddForceAtPosition(push * (body->mass * load), hub);
    roll += glm::dot(velocity, transform().forward()) / radius * dt;
}

}  // namespace Engine
