/*
 * Folds a list of shots into one view: the oldest gives the base, and each later one is blended
 * over it by its own eased progress. SwitchTo appends shots; Advance ages them, drops those no
 * longer seen and asks each remaining camera for its view.
 */
#include "engine/camera/CameraView.h"

#include "engine/camera/VirtualCamera.h"

namespace Engine {
namespace {

Vec3 FocusOf(const CameraView& view) {
    return view.position + view.rotation * Axis::Forward * view.focusDistance;
}

CameraView Blend(const CameraView& from, const CameraView& to, float t) {
    // Angle by angle, because the shortest arc between two level views rolls the horizon on its way.
    const Vec3 a = EulerAngles(from.rotation), b = EulerAngles(to.rotation);
    CameraView view;
    view.rotation = Euler(LerpAngle(a.x, b.x, t), LerpAngle(a.y, b.y, t), LerpAngle(a.z, b.z, t));
    view.focusDistance = Lerp(from.focusDistance, to.focusDistance, t);
    // Steps back from the blended focus along the blended rotation, so the point looked at stays
    // centred on the way.
    view.position = Lerp(FocusOf(from), FocusOf(to), t) - view.rotation * Axis::Forward * view.focusDistance;
    view.lens = {Lerp(from.lens.fieldOfView, to.lens.fieldOfView, t), Lerp(from.lens.nearClip, to.lens.nearClip, t)};
    return view;
}

}  // namespace

Ref<VirtualCameraBase> CameraBlender::live() const {
    return shots.empty() ? nullptr : shots.back().camera;
}

void CameraBlender::SwitchTo(VirtualCameraBase& camera, CameraBlend blend) {
    if (live().get() == &camera) return;
    // A lone shot is shown in full whatever its elapsed time. Clearing here also keeps a zero
    // duration at the front, out of the division in Advance.
    if (blend.style == BlendStyle::Cut || blend.time <= 0.f || !live()) shots.clear();
    shots.push_back({camera, blend.time});
}

CameraView CameraBlender::Advance(float delta) {
    // Must come first, since every handle left is used below. At least one shot has to remain, or
    // size() - 1 wraps round.
    std::erase_if(shots, [](const Shot& shot) { return !shot.camera; });
    for (Shot& shot : shots) shot.elapsed += delta;
    // A shot that has fully faded in hides all those before it.
    for (size_t i = shots.size() - 1; i > 0; --i) {
        // With A, B and C, where only B has finished, A goes and C keeps fading in over B.
        if (shots[i].elapsed < shots[i].duration) continue;
        shots.erase(shots.begin(), shots.begin() + ptrdiff_t(i));
        break;
    }

    CameraView view = shots.front().camera->View(delta);
    for (size_t i = 1; i < shots.size(); ++i)
        view = Blend(view, shots[i].camera->View(delta), SmoothStep(0.f, 1.f, shots[i].elapsed / shots[i].duration));
    return view;
}

}  // namespace Engine
