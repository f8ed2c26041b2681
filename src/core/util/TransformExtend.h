/*
 * Offers short calls to read, set and tween single axes of a transform, to handle its children,
 * and to multiply vectors. A setter for one axis reads the whole vector, replaces one component
 * through Detail::With and writes the vector back, which keeps the other two. Positions and
 * rotations are in world space unless the name says "Local", while scale is local under either
 * name.
 */
#pragma once

#include "core/Prelude.h"

/// Shorthands for one axis of a transform, and for its children.
namespace Base::TransformExtend {

namespace Detail {
// The vector comes by value, so the caller's own stays unchanged and the altered copy is returned.
// The axis is 0 for x, 1 for y and 2 for z.
inline Vec3 With(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}
}  // namespace Detail

// clang-format off

inline float GetPosX(const Transform& t) { return t.position().x; }
inline float GetPosY(const Transform& t) { return t.position().y; }
inline float GetPosZ(const Transform& t) { return t.position().z; }
inline float GetLocalPosX(const Transform& t) { return t.localPosition().x; }
inline float GetLocalPosY(const Transform& t) { return t.localPosition().y; }
inline float GetLocalPosZ(const Transform& t) { return t.localPosition().z; }
inline void SetPosition(Transform& t, Vec3 position) { t.setPosition(position); }
inline void SetPosition(Transform& t, float x, float y, float z) { t.setPosition({x, y, z}); }
inline void SetLocalPosition(Transform& t, Vec3 position) { t.setLocalPosition(position); }
inline void SetLocalPosition(Transform& t, float x, float y, float z) { t.setLocalPosition({x, y, z}); }
// World coordinates go in and out here, so under a moved or turned parent the result differs from
// SetLocalX with the same value.
inline void SetX(Transform& t, float value) { t.setPosition(Detail::With(t.position(), 0, value)); }
inline void SetY(Transform& t, float value) { t.setPosition(Detail::With(t.position(), 1, value)); }
inline void SetZ(Transform& t, float value) { t.setPosition(Detail::With(t.position(), 2, value)); }
inline void SetLocalX(Transform& t, float value) { t.setLocalPosition(Detail::With(t.localPosition(), 0, value)); }
inline void SetLocalY(Transform& t, float value) { t.setLocalPosition(Detail::With(t.localPosition(), 1, value)); }
inline void SetLocalZ(Transform& t, float value) { t.setLocalPosition(Detail::With(t.localPosition(), 2, value)); }
// The step is measured along the parent's axis, as it is added to the local position: at local x
// 3, a value of -1 gives 2.
inline void AddLocalX(Transform& t, float value) { SetLocalX(t, GetLocalPosX(t) + value); }
inline void AddLocalY(Transform& t, float value) { SetLocalY(t, GetLocalPosY(t) + value); }
inline void AddLocalZ(Transform& t, float value) { SetLocalZ(t, GetLocalPosZ(t) + value); }

inline float GetScaleX(const Transform& t) { return t.localScale().x; }
inline float GetScaleY(const Transform& t) { return t.localScale().y; }
inline float GetScaleZ(const Transform& t) { return t.localScale().z; }
// One number goes to the three axes, z included, whereas DOLocalScale leaves z as it was.
inline void SetScale(Transform& t, float scale) { t.setLocalScale(Vec3{scale}); }
inline void SetScale(Transform& t, Vec3 scale) { t.setLocalScale(scale); }
inline void SetScale(Transform& t, float x, float y, float z) { t.setLocalScale({x, y, z}); }
// This and the overload below do the same as SetScale, which already writes the local scale.
inline void SetLocalScale(Transform& t, float scale) { SetScale(t, scale); }
inline void SetLocalScale(Transform& t, Vec3 scale) { SetScale(t, scale); }
inline void SetScaleX(Transform& t, float value) { t.setLocalScale(Detail::With(t.localScale(), 0, value)); }
inline void SetScaleY(Transform& t, float value) { t.setLocalScale(Detail::With(t.localScale(), 1, value)); }
inline void SetScaleZ(Transform& t, float value) { t.setLocalScale(Detail::With(t.localScale(), 2, value)); }

inline Vec3 GetRotation(const Transform& t) { return t.eulerAngles(); }
inline float GetRotation2D(const Transform& t) { return t.eulerAngles().z; }
// The angle is handed on as the engine gives it, without the wrap that GetLocalRotation applies to
// z. Compare angles from one of the two only, since 350 here is -10 there.
inline float GetLocalRotation2D(const Transform& t) { return t.localEulerAngles().z; }
inline void SetRotation(Transform& t, Vec3 angles) { t.setEulerAngles(angles); }
inline void SetLocalRotation(Transform& t, Vec3 angles) { t.setLocalEulerAngles(angles); }
// Changes z through the world Euler angles; SetLocalRotation2D does the same relative to the
// parent.
inline void SetRotation2D(Transform& t, float angle) { t.setEulerAngles(Detail::With(t.eulerAngles(), 2, angle)); }
// clang-format on

void SetLocalRotation2D(Transform& t, float angle);
/// The local Euler angles, with z in (-180, 180].
Vec3 GetLocalRotation(const Transform& t);

/// Tweens x and y, and keeps z.
Tween DOLocalScale(Transform& t, float endvalue, float duration, Action actionOnDone = {}, Ease ease = Ease::OutQuad);
// The goal is a whole vector, whose y and z are taken from the scale at the moment of the call.
Tween DOLocalScaleX(Transform& t, float endvalue, float duration, Action actionOnDone = {}, Ease ease = Ease::OutQuad);
// As for x, the two other axes of the goal are those found at the call.
Tween DOLocalScaleY(Transform& t, float endvalue, float duration, Action actionOnDone = {}, Ease ease = Ease::OutQuad);

/// Of the object and everything below it.
void SetLayer(Transform& t, int layer);
// Direct children only, in a separate list that does not follow later changes.
std::vector<Ref<Transform>> GetChilds(const Transform& t);
/// Hands every child to the object pool; the transform has none when this returns.
Transform& ClearChild(Transform& t);
// The same as ClearChild, under a second name; the children go to the pool here too.
Transform& RecycleChild(Transform& t);

}  // namespace Base::TransformExtend

/// Products axis by axis.
namespace Base::VectorExtend {
// For example, (2, 3, 4) by (1, 0, 2) gives (2, 0, 8).
inline Vec3 Multi(Vec3 a, Vec3 b) {
    return a * b;
}
inline Vec3 Multi(Vec3 a, float x, float y, float z) {
    return a * Vec3{x, y, z};
}
inline Vec2 Multi(Vec2 a, Vec2 b) {
    return a * b;
}
}  // namespace Base::VectorExtend
