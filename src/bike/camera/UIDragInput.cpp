#include "bike/camera/UIDragInput.h"

#include "bike/input/PlayerInputController.h"

namespace Game {

void UIDragInput::OnPointerDown(const Pointer& pointer) {
    startPosition = currentPos = pointer.position;
    isPress = true;
    OnOrbitStart.Raise(pointer.position);
}

void UIDragInput::OnDrag(const Pointer& pointer) {
    delta = pointer.delta;
    currentPos = pointer.position;
}

void UIDragInput::EndPress() {
    isPress = false;
    OnOrbitEnd.Raise(currentPos);
}

void UIOrbitSpeedInput::Update() {
    if (isPress) {
        isResetInput = false;
        currentSpeed += std::exchange(delta, Vec2{}) / maxDelta * speed;
        if (currentSpeed != Vec2{}) Publish(currentSpeed);
        currentSpeed = Lerp(currentSpeed, Vec2{}, Time::delta() * speed * 5.f);
    } else if (!isResetInput) {
        isResetInput = true;
        currentSpeed = delta = {};
        Publish({});
    }
}

void RideCameraOrbitInput::Publish(Vec2 orbitSpeed) {
    PlayerInputController::Orbit = orbitSpeed;
    if (orbitSpeed != Vec2{}) OrbitUpdate(orbitSpeed);
}

}  // namespace Game
