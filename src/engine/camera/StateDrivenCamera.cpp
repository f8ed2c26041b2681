/*
 * Picks the current state's camera afresh for each view and passes it to a blender that yields the
 * result, so a new state shows at the next `Compute`.
 */
#include "engine/camera/StateDrivenCamera.h"

namespace Engine {

std::vector<Ref<VirtualCameraBase>> StateDrivenCamera::ChildCameras() const {
    std::vector<Ref<VirtualCameraBase>> cameras;
    for (const Transform* child : transform().children())
        if (const auto camera = child->object().GetComponent<VirtualCameraBase>()) cameras.push_back(camera);
    return cameras;
}

Ref<VirtualCameraBase> StateDrivenCamera::CameraOfState() const {
    // A state listed with a null camera also falls back to the first child.
    if (const auto found = states.find(current); found != states.end() && found->second) return found->second;
    const auto children = ChildCameras();
    return children.empty() ? nullptr : children.front();
}

CameraView StateDrivenCamera::Compute(float delta, bool snap) {
    const Ref<VirtualCameraBase> camera = CameraOfState();
    // Returns before the blender is touched, so a snap without a camera does not clear it.
    if (!camera) return {transform().position(), transform().rotation(), lens};
    if (snap) blender.Clear();
    blender.SwitchTo(*camera, blend);
    return blender.Advance(delta);
}

}  // namespace Engine
