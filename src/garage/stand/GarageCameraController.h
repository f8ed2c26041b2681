#pragma once

#include "bike/camera/UIDragInput.h"
#include "garage/GarageStateManager.h"

namespace Engine {
class FreeLookCamera;
class StateDrivenCamera;
class VirtualCameraBase;
}  // namespace Engine

namespace Game {

/// Moves the garage's camera to a close-up for each kind of look, and otherwise lets drags circle the bike.
class GarageCameraController : public Component {
public:
    Ref<StateDrivenCamera> drivenCamera;
    bool resetPositionOnChangeState = false;  ///< the circling camera starts over in every state without a close-up

    void UpdateFreeLookOrbit(Vec2 delta) const;

private:
    void Awake() override;
    void GarageManager_OnStateChanged(GarageState state, GarageState lastState);
    void UIDragInput_OnOrbitUpdate(Vec2 delta);

    GarageState current = GarageState::Free;
    Ref<FreeLookCamera> freeLookCamera;
    Vec3 startFreeLookPosition;
    Quat startFreeLookQuaternion;
};

/// The garage's drag area.
class UIGarageOrbitInput : public UIOrbitSpeedInput {};

/// Widens the lens of the virtual camera beside it in a narrow window, where the panels keep their share of the width.
class LensFitter : public Component {
public:
    float referenceAspect = 1.55f;  ///< the narrowest window that keeps the lens as it was set

private:
    void Awake() override;
    void LateUpdate() override;

    Ref<VirtualCameraBase> camera;
    float halfHeight = 0.f;  ///< of the view as it was set, one metre away
};

}  // namespace Game
