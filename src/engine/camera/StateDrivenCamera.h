#pragma once

#include <map>
#include <string>

#include "engine/camera/VirtualCamera.h"

namespace Engine {

/// Shows one of the virtual cameras on its child objects, chosen by the name of a state.
class StateDrivenCamera : public VirtualCameraBase {
public:
    std::map<std::string, Ref<VirtualCameraBase>, std::less<>> states;
    CameraBlend blend;

    /// Before the first state, and in one that is not listed, the first child is shown.
    void Play(std::string_view stateName) { current = stateName; }
    const std::string& state() const { return current; }
    std::vector<Ref<VirtualCameraBase>> ChildCameras() const;

private:
    CameraView Compute(float delta, bool snap) override;
    Ref<VirtualCameraBase> CameraOfState() const;

    std::string current;
    CameraBlender blender;
};

}  // namespace Engine
