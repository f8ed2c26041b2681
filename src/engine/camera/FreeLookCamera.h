#pragma once

#include "engine/camera/VirtualCamera.h"

namespace Engine {

/// One of the two ways in which a free-look camera orbits.
struct OrbitAxis {
    float value = 0.f;
    float input = 0.f;  ///< a rate that holds until it is rewritten: `value` changes by input x speed a second
    float speed = 1.f;

    bool recenters = false;
    float center = 0.f;
    float recenterWait = 1.f;   ///< seconds without input before it starts
    float recenterTime = 0.5f;  ///< seconds in which the way back shrinks to about a third
    float idleTime = 0.f;       ///< seconds since the last input

    void CancelRecentering() { idleTime = 0.f; }
};

/// What the horizontal orbit returns to.
enum class OrbitHeading {
    TargetForward,
    Velocity,  ///< behind the way the target travels, which shows a drift from the side
};

/// Orbits its follow target on a surface spanned by three rings.
class FreeLookCamera : public VirtualCameraBase {
public:
    struct Ring {
        float height = 0.f;  ///< metres above the target
        float radius = 0.f;  ///< metres
    };

    Ring bottom{0.2f, 3.f};
    Ring middle{1.5f, 4.f};
    Ring top{4.f, 2.f};
    OrbitAxis xAxis;                                 ///< degrees from behind the target, kept in -180..180
    OrbitAxis yAxis{.value = 0.5f, .center = 0.5f};  ///< 0 is the bottom ring, 1 the top
    BindingMode binding = BindingMode::LockToTarget;
    OrbitHeading heading = OrbitHeading::TargetForward;
    CameraDamping damping;

    /// Sets both axes to the point of the orbit that is nearest to the position.
    void ForcePose(Vec3 position, Quat rotation);

private:
    CameraView Compute(float delta, bool snap) override;
    void TurnAxes(float delta, Vec3 travel);
    /// From the target to the camera, in the target's space.
    Vec3 OrbitOffset(float x, float y) const;

    TargetTracker tracker;
};

}  // namespace Engine
