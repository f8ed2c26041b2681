/*
 * Converts vectors, rotations and poses between the engine's float types and Bullet's double ones,
 * and supplies the small transform and vector constants that the rest of the folder builds on.
 */
#pragma once

#include "engine/base/Math.h"

#include <btBulletDynamicsCommon.h>

#include <type_traits>

/// The physics components' counterparts in Bullet. Nothing outside engine/physics includes this folder.
namespace Engine::Simulation {

static_assert(std::is_same_v<btScalar, double>,
              "in single precision, contacts with very large boxes are centimetres off");

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    // Rounding in float lets a rotation drift from unit length, which is restored here. A zero
    // quaternion has no direction to restore and must not be passed.
    return btQuaternion(q.x, q.y, q.z, q.w).normalized();
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}
inline Quat FromBullet(const btQuaternion& q) {
    // This constructor takes w first, while Bullet's takes it last.
    return Quat(static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()),
                static_cast<float>(q.z()));
}

inline btTransform Translation(const btVector3& offset) {
    return btTransform(btMatrix3x3::getIdentity(), offset);
}

inline const btVector3 zero(0, 0, 0);

}  // namespace Engine::Simulation
