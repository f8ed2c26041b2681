/*
 * Picks the garage's camera by state and feeds drags to the circling one. A state change stops any
 * turning, then plays a named close-up or "FreeLook" on the state-driven camera. LensFitter works
 * apart from this and rewrites the field of view of its own camera every frame to suit the
 * window's shape.
 */
#include "garage/stand/GarageCameraController.h"

#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/host/App.h"

namespace Game {
namespace {

/// Empty for a state without one.
std::string_view CloseUpOf(GarageState state) {
    switch (state) {
        case GarageState::CustomBodyColor: return "BodyColor";
        case GarageState::CustomBodyDecal: return "BodyDecal";
        case GarageState::CustomTireTexture: return "TireTexture";
        case GarageState::CustomLazangColor: return "LazangColor";
        case GarageState::CustomSmokeColor: return "SmokeColor";
        case GarageState::CustomUnderglowColor: return "UnderglowColor";
        default: return "";
    }
}

}  // namespace

void GarageCameraController::Awake() {
    for (const auto& child : drivenCamera->ChildCameras()) {
        // The last free-look child wins, and its pose at this moment is the one that a reset
        // returns to.
        if (!child.As<FreeLookCamera>()) continue;
        freeLookCamera = child.As<FreeLookCamera>();
        startFreeLookPosition = child->transform().position();
        startFreeLookQuaternion = child->transform().rotation();
    }
    GarageStateManager::OnStateChanged.Subscribe(this, &GarageCameraController::GarageManager_OnStateChanged);
    UIDragInput::OnOrbitUpdate.Subscribe(this, &GarageCameraController::UIDragInput_OnOrbitUpdate);
}

void GarageCameraController::GarageManager_OnStateChanged(GarageState state, GarageState) {
    current = state;
    // The rate holds until it is rewritten, and the new state may not pass on the end of the drag.
    UpdateFreeLookOrbit({});
    if (const auto closeUp = CloseUpOf(state); !closeUp.empty()) return drivenCamera->Play(closeUp);
    if (resetPositionOnChangeState && freeLookCamera) {
        freeLookCamera->ForcePose(startFreeLookPosition, startFreeLookQuaternion);
    }
    drivenCamera->Play("FreeLook");
}

void GarageCameraController::UIDragInput_OnOrbitUpdate(Vec2 delta) {
    using enum GarageState;
    // Drags in other states are dropped, so the zero rate written on entry stands.
    if (current == Free || current == CustomCharacter || current == CustomFriendCharacter || current == CustomBiker) {
        UpdateFreeLookOrbit(delta);
    }
}

void GarageCameraController::UpdateFreeLookOrbit(Vec2 delta) const {
    if (!freeLookCamera) return;
    freeLookCamera->xAxis.input = delta.x;
    freeLookCamera->yAxis.input = delta.y;
}

void LensFitter::Awake() {
    camera = GetComponent<VirtualCameraBase>();
    // Measured once, before LateUpdate first writes the lens; measuring a widened lens would
    // compound the widening.
    halfHeight = std::tan(camera->lens.fieldOfView * DegToRad / 2.f);
}

void LensFitter::LateUpdate() {
    // The visible width is height times aspect, so the height grows by as much as the window falls
    // short of the reference. At 1240 by 1000 the aspect is 1.24 and the factor 1.55 / 1.24 =
    // 1.25, which takes a 60-degree lens to about 71.6. From 1.55 up the factor stays 1.
    const float widening = std::max(1.f, referenceAspect * App::screenSize.y / App::screenSize.x);
    camera->lens.fieldOfView = 2.f * RadToDeg * std::atan(halfHeight * widening);
}

}  // namespace Game
