#pragma once

#include "bike/input/GameSettings.h"
#include "engine/ui/Ui.h"

namespace Game {

class VehicleStatsComponent;

/// Speed in the player's unit, gear and engine speed.
class UISpeedometer : public Component {
public:
    static constexpr float KPHMult = 3.6f;
    static constexpr float MPHMult = 2.2369363f;

    Ref<Text> textMeasurement, textSpeed, textGear;
    Ref<Text> textRPM;  ///< in thousands; author it as "0"
    Ref<Image> engineRPMBar;
    float RPMFillFrom = 0.f;  ///< the bar's fill with the engine at rest
    float RPMFillTo = 1.f;    ///< and at its limit

    void DoUpdate(const VehicleStatsComponent& vehicleStats);
    void OnMeasurementChanged(GameSettings::MeasurementSystem measurement);

private:
    void Awake() override;

    void UpdateSpeed(float velocityMagnitude, float scaleSpeed);
    void UpdateGear(int gear);
    void UpdateEngineRPM(float engineRPM, float engineMaxRPM);

    float measurementScale = KPHMult;
    // As last written.
    int currentSpeed = -10;
    int currentGear = -10;
    int currentRPMPer1000 = 0;
};

/// The bike's health. It flashes red at every change.
class UIHPBar : public Component {
public:
    Ref<Image> hpBarImage;
    Gradient hpGradienColor;  ///< from no health to full
    float minFill = 0.f;
    float maxFill = 1.f;
    std::vector<Ref<Image>> changeColorImages;  ///< these copy the bar's colour

    void DoUpdate(const VehicleStatsComponent& vehicleStats);

private:
    void OnEnable() override { lastPercent = -1.f; }

    Tween TintTo(Color color, float duration);

    float lastPercent = -1.f;
};

}  // namespace Game
