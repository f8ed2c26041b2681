#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/scene/ComponentList.h"

namespace Engine {

/// Gives the `Camera` on its object the view of the live virtual camera, late in every frame, and blends when another
/// goes live. With none enabled it leaves the camera alone.
class CameraBrain : public Component {
public:
    CameraBlend defaultBlend;

    Ref<VirtualCameraBase> liveCamera() const { return blender.live(); }
    bool IsBlending() const { return blender.IsBlending(); }

private:
    friend class VirtualCameraBase;

    static ComponentList<VirtualCameraBase>& Candidates();
    static ComponentList<CameraBrain>& Brains();

    void OnEnable() override;
    void OnDisable() override;
    void Direct();

    CameraBlender blender;
};

}  // namespace Engine
