#pragma once

#include "core/Prelude.h"

namespace Game {

/// The layout of the on-screen controls.
enum class MobileController { TouchScreen = 0, Gyro = 1 };
NAME_ENUM(MobileController, TouchScreen, Gyro)

/// The player's control settings. The resource "GameSettings" holds the defaults, and the preferences hold what the
/// player has changed. Until `Load`, reads give fixed fallbacks and writes are dropped.
class GameSettings {
public:
    enum class MeasurementSystem { KMH = 0, MPH = 1 };
    using OnControllerChangedDelegate = Event<MobileController>;
    using OnMeasurementChangedDelegate = Event<MeasurementSystem>;

    static constexpr char ResourceName[] = "GameSettings";

    MobileController _controller = MobileController::TouchScreen;
    MeasurementSystem _measurement = MeasurementSystem::KMH;
    bool _mobileControl = false;     ///< the on-screen controls drive, not the keys; never stored
    float _gyroSensitivity = 1.5f;   ///< full locks for each g of tilt
    float _buttonSensitivity = 3.f;  ///< full locks a second while a steering button is held
    float _buttonGravity = 50.f;     ///< and on the way back

    /// Both are raised by `Load` and by every write, changed or not.
    static inline OnControllerChangedDelegate OnControllerChanged;
    static inline OnMeasurementChangedDelegate OnMeasurementChanged;

    static void Load();

    static MobileController controller() { return Current()._controller; }
    static MeasurementSystem measurement() { return Current()._measurement; }
    static bool mobileControl() { return Current()._mobileControl; }
    static float gyroSensitivity() { return Current()._gyroSensitivity; }
    static float buttonSensitivity() { return Current()._buttonSensitivity; }
    static float buttonGravity() { return Current()._buttonGravity; }
    static void setController(MobileController value);
    static void setMeasurement(MeasurementSystem value);
    static void setMobileControl(bool value);
    static void setGyroSensitivity(float value);
    static void setButtonSensitivity(float value);
    /// Stored for the next `Load` even before the first.
    static void setButtonGravity(float value);

    /// For the asset's author: the factory values, and none of the player's but the unit.
    void Reset();

private:
    static const GameSettings& Current();

    static inline std::shared_ptr<GameSettings> _instance;
    static inline bool isLoaded = false;
};

/// Loads the control settings when it is created.
class GameBoot : public Component {
    void Awake() override { GameSettings::Load(); }
};

}  // namespace Game
