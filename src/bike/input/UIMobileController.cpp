#include "bike/input/UIMobileController.h"

#include "engine/input/Input.h"

namespace Game {
namespace {

constexpr float TiltSmoothing = 50.f;  ///< 1/s

}  // namespace

void UIMobileControllerGyro::Enable(PlayerMobileControlInput& holder) {
    UIMobileController::Enable(holder);
    accelerometer = true;
}

void UIMobileControllerGyro::Disable() {
    UIMobileController::Disable();
    accelerometer = false;
}

float UIMobileControllerGyro::GetHorizontaInput() {
    const std::optional<Vec3> tilt = Input::acceleration();
    if (!accelerometer || !tilt) return 0.f;
    const float target = tilt->x * gyroCurve.Evaluate(std::abs(tilt->x)) * GameSettings::gyroSensitivity();
    gyroInput = Lerp(gyroInput, target, Time::delta() * TiltSmoothing);
    // Beyond full lock the bike would lean until its springs no longer carried it.
    return Clamp(gyroInput, -1.f, 1.f);
}

}  // namespace Game
