/*
 * Holds the longer transform helpers: tweens of scale, signed local angles, and work on children.
 * The scale tweens build a full target vector and pass it to one shared function, which sets the
 * ease and the closing action.
 */
#include "core/util/TransformExtend.h"

#include "core/util/ObjectPool.h"

namespace Base::TransformExtend {
namespace {

Tween ScaleTo(Transform& t, Vec3 scale, float duration, Action actionOnDone, Ease ease) {
    return Tween::Scale(t, scale, duration).SetEase(ease).OnComplete(std::move(actionOnDone));
}

}  // namespace

void SetLocalRotation2D(Transform& t, float angle) {
    t.setLocalEulerAngles(Detail::With(t.localEulerAngles(), 2, angle));
}

Vec3 GetLocalRotation(const Transform& t) {
    Vec3 angles = t.localEulerAngles();
    // Maps the upper half turn to negative angles: 350 becomes -10, while 180 stays 180. The other
    // two axes are passed on as they come.
    if (angles.z > 180.f) angles.z -= 360.f;
    return angles;
}

Tween DOLocalScale(Transform& t, float endvalue, float duration, Action actionOnDone, Ease ease) {
    return ScaleTo(t, {endvalue, endvalue, t.localScale().z}, duration, std::move(actionOnDone), ease);
}

Tween DOLocalScaleX(Transform& t, float endvalue, float duration, Action actionOnDone, Ease ease) {
    return ScaleTo(t, Detail::With(t.localScale(), 0, endvalue), duration, std::move(actionOnDone), ease);
}

Tween DOLocalScaleY(Transform& t, float endvalue, float duration, Action actionOnDone, Ease ease) {
    return ScaleTo(t, Detail::With(t.localScale(), 1, endvalue), duration, std::move(actionOnDone), ease);
}

void SetLayer(Transform& t, int layer) {
    t.object().layer = layer;
    for (Transform* child : t.children()) SetLayer(*child, layer);
}

std::vector<Ref<Transform>> GetChilds(const Transform& t) {
    // This is a list of its own, so a caller may move or recycle children while walking through
    // it.
    return {t.children().begin(), t.children().end()};
}

// The child count is read anew on each pass, so the loop relies on Recycle taking the child off
// this transform. Working from the end leaves the indices of the remaining children unchanged.
Transform& ClearChild(Transform& t) {
    while (t.childCount() > 0) ObjectPool::Recycle(t.child(t.childCount() - 1).object());
    return t;
}

Transform& RecycleChild(Transform& t) {
    return ClearChild(t);
}

}  // namespace Base::TransformExtend
