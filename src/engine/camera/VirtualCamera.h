#pragma once

#include "engine/camera/CameraView.h"
#include "engine/camera/TargetTracker.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A point of view that the `CameraBrain` can give to the real camera. The one enabled last is live.
class VirtualCameraBase : public Component {
public:
    Ref<Transform> follow;  ///< without one the camera stays where its object is
    Ref<Transform> lookAt;  ///< without one it keeps its object's rotation
    Lens lens;
    unsigned obstacleLayers = 0;  ///< a bit for each physics layer that the camera stays in front of

    /// Works out the view, once a frame, and moves the camera's object there.
    const CameraView& View(float delta);

protected:
    /// `snap` is set when the camera was not in use in the frame before: nothing should trail then.
    virtual CameraView Compute(float delta, bool snap) = 0;
    /// The view from `position` toward `point`, pulled in front of any obstacle between the two.
    CameraView Aim(Vec3 position, Vec3 point, Vec3 up, float delta, bool snap);

private:
    void OnEnable() override;
    void OnDisable() override;

    CameraView view;
    int viewFrame = -2;
    float clearShare = 1.f;  ///< of the way from the aim point to the camera that is free
};

/// Holds a camera at an offset from its follow target.
struct FollowBody {
    Vec3 followOffset;  ///< metres
    BindingMode binding = BindingMode::LockToTarget;
    CameraDamping damping;
};

/// Turns a camera toward its look-at target.
struct AimComposer {
    Vec3 trackedObjectOffset;  ///< metres, in the target's space
};

/// A camera at a fixed offset. Locked to its target, it also rolls with it.
class VirtualCamera : public VirtualCameraBase {
public:
    FollowBody body;
    AimComposer aim;

private:
    CameraView Compute(float delta, bool snap) override;

    TargetTracker tracker;
};

/// Shifts the virtual camera on the same object after it has aimed.
class CameraOffset : public Component {
public:
    Vec3 offset;  ///< metres, in the camera's space
};

}  // namespace Engine
