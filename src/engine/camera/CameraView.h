#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Object.h"

namespace Engine {

class VirtualCameraBase;

struct Lens {
    float fieldOfView = 60.f;  ///< vertical, degrees
    float nearClip = 0.3f;     ///< metres
};

/// What a virtual camera would show.
struct CameraView {
    Vec3 position;
    Quat rotation;
    Lens lens;
    float focusDistance = 0.f;  ///< metres to what it looks at; a blend swings round that point, not through it
};

enum class BlendStyle { Cut, EaseInOut };

struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 1.f;  ///< seconds of game time
};

/// Fades from camera to camera. Those on their way out keep following their targets, also when a blend interrupts
/// another.
class CameraBlender {
public:
    /// Does nothing for the camera that is live already. The first camera, and one after a destroyed one, cuts.
    void SwitchTo(VirtualCameraBase& camera, CameraBlend blend);
    /// Moves the cameras and the blend on. There must be a live camera.
    CameraView Advance(float delta);

    Ref<VirtualCameraBase> live() const;
    bool IsBlending() const { return shots.size() > 1; }
    void Clear() { shots.clear(); }

private:
    struct Shot {
        Ref<VirtualCameraBase> camera;
        float duration = 0.f;
        float elapsed = 0.f;
    };

    std::vector<Shot> shots;  ///< oldest first; each fades in over those before it
};

}  // namespace Engine
