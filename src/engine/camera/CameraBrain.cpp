/*
 * Shows the newest candidate camera through each enabled brain, in the frame's Cameras stage. The
 * first call to Brains registers that stage's system. Direct must switch the blender before
 * advancing it, because Advance needs a shot to show.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/render/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/time/Time.h"

namespace Engine {

ComponentList<VirtualCameraBase>& CameraBrain::Candidates() {
    static auto& cameras = *new ComponentList<VirtualCameraBase>;
    return cameras;
}

ComponentList<CameraBrain>& CameraBrain::Brains() {
    static auto& brains = []() -> auto& {
        Frame::AddSystem(Frame::Stage::Cameras, [] { Brains().ForEach([](CameraBrain& brain) { brain.Direct(); }); });
        return *new ComponentList<CameraBrain>;
    }();
    return brains;
}

void CameraBrain::OnEnable() {
    Brains().Add(*this);
}

void CameraBrain::OnDisable() {
    Brains().Remove(*this);
}

void CameraBrain::Direct() {
    const Ref<VirtualCameraBase> live = Candidates().newest();
    // Dropping the old shots makes the next camera to go live cut in, rather than blend from a
    // view long out of use.
    if (!live) return blender.Clear();

    blender.SwitchTo(*live, defaultBlend);
    const CameraView view = blender.Advance(Time::delta());
    transform().SetPose(view.position, view.rotation);
    if (const auto camera = GetComponent<Camera>()) {
        camera->fieldOfView = view.lens.fieldOfView;
        camera->nearClip = view.lens.nearClip;
    }
}

}  // namespace Engine
