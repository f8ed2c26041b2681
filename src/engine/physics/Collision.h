#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <vector>

namespace Engine {

/// One point where two things touch.
struct ContactPoint {
    Vec3 point{};
    Vec3 normal{};        ///< points at whoever receives the collision
    float impulse = 0.f;  ///< N·s
};

/// One step of the contact between a rigid body and another body or a static collider, as one side sees it. A contact
/// begins on the first step that it pushes, and goes to the components of each side's collider and rigid body.
struct Collision {
    Ref<Collider> collider;              ///< the other side's, at the strongest point
    Ref<RigidBody> body;                 ///< the other side's; empty for static scenery
    Vec3 impulse{};                      ///< N·s on the receiver, summed over all points
    Vec3 relativeVelocity{};             ///< m/s, the other's minus the receiver's, before the impact
    std::vector<ContactPoint> contacts;  ///< strongest first; empty only when the contact ends
};

}  // namespace Engine
