/*
 * Lays stored player preferences over a settings resource and writes later changes back. `Load`
 * fills the one shared instance and raises both events; the getters go through `Current`, which
 * answers with the compiled-in values until that has happened. Where a setter has an event, it is
 * raised last, so a handler that reads the settings back already sees the new value.
 */
#include "bike/input/GameSettings.h"

#include "engine/storage/Preferences.h"

namespace Game {
namespace {

constexpr char keyController[] = "controller-";
constexpr char keyGyroSensitivity[] = "gyroSensitivity-";
constexpr char keySensitivity[] = "Sensitivity-";
constexpr char keyGravity[] = "Gravity-";
constexpr char keyMeasurement[] = "measurement-";

constexpr GameSettings fallbacks;

template <class E>
void ReadEnum(const char* key, E& value) {
    // The present value doubles as the default, so a key that was never written leaves the
    // resource's choice alone.
    value = E(Preferences::GetInt(key, int(value)));
}

/// A rate of 0 would leave the bike unsteerable.
void ReadRate(const char* key, float& value, float fallback) {
    value = Preferences::GetFloat(key, value);
    // Catches a 0 from the resource as well as a stored one: a gyro sensitivity of 0 becomes 1.5.
    if (value == 0.f) value = fallback;
}

}  // namespace

void GameSettings::Load() {
    _instance = Resources::Load<GameSettings>(ResourceName);
    if (!_instance) return Log::Error("There is no resource {}", ResourceName);
    ReadEnum(keyController, _instance->_controller);
    ReadRate(keyGyroSensitivity, _instance->_gyroSensitivity, fallbacks._gyroSensitivity);
    ReadRate(keySensitivity, _instance->_buttonSensitivity, fallbacks._buttonSensitivity);
    ReadRate(keyGravity, _instance->_buttonGravity, fallbacks._buttonGravity);
    ReadEnum(keyMeasurement, _instance->_measurement);
    OnControllerChanged.Raise(_instance->_controller);
    OnMeasurementChanged.Raise(_instance->_measurement);
    isLoaded = true;
}

const GameSettings& GameSettings::Current() {
    return isLoaded ? *_instance : fallbacks;
}

void GameSettings::setController(MobileController value) {
    if (!isLoaded) return;
    _instance->_controller = value;
    Preferences::SetInt(keyController, int(value));
    OnControllerChanged.Raise(value);
}

void GameSettings::setMeasurement(MeasurementSystem value) {
    if (!isLoaded) return;
    _instance->_measurement = value;
    Preferences::SetInt(keyMeasurement, int(value));
    OnMeasurementChanged.Raise(value);
}

void GameSettings::setMobileControl(bool value) {
    if (isLoaded) _instance->_mobileControl = value;
}

void GameSettings::setGyroSensitivity(float value) {
    if (!isLoaded) return;
    _instance->_gyroSensitivity = value;
    Preferences::SetFloat(keyGyroSensitivity, value);
}

void GameSettings::setButtonSensitivity(float value) {
    if (!isLoaded) return;
    _instance->_buttonSensitivity = value;
    Preferences::SetFloat(keySensitivity, value);
}

void GameSettings::setButtonGravity(float value) {
    if (isLoaded) _instance->_buttonGravity = value;
    Preferences::SetFloat(keyGravity, value);
}

// Changes the object it is called on and raises no event. The stored keys are deleted too, or the
// next `Load` would lay the old values over these. With a gravity of 5, steering by the keys needs
// 1 / 5 = 0.2 s to return from full lock to the centre.
void GameSettings::Reset() {
    _controller = MobileController::TouchScreen;
    _buttonGravity = 5.f;
    _gyroSensitivity = 1.f;
    _buttonSensitivity = 3.f;
    for (const char* key : {keyController, keyGyroSensitivity, keySensitivity, keyGravity}) Preferences::DeleteKey(key);
}

}  // namespace Game
