/*
 * Draws the bike's speed, gear, engine speed and health from the stats passed to each DoUpdate.
 * The gauges remember what they last wrote, so texts are set and the health bar flashes only on a
 * change, while the engine bar is filled on each call.
 */
#include "hud/dashboard/Gauges.h"

#include "bike/stats/VehicleStatsComponent.h"

namespace Game {

namespace {

constexpr float FlashTime = 0.125f;  ///< seconds
constexpr float RecoverTime = 0.5f;  ///< seconds

}  // namespace

void UISpeedometer::Awake() {
    // The event reports only later changes, so the present unit is applied by hand.
    OnMeasurementChanged(GameSettings::measurement());
    GameSettings::OnMeasurementChanged.Subscribe(this, &UISpeedometer::OnMeasurementChanged);
}

void UISpeedometer::OnMeasurementChanged(GameSettings::MeasurementSystem measurement) {
    const bool metric = measurement == GameSettings::MeasurementSystem::KMH;
    measurementScale = metric ? KPHMult : MPHMult;
    textMeasurement->setText(metric ? "KMH" : "MPH");
}

void UISpeedometer::DoUpdate(const VehicleStatsComponent& vehicleStats) {
    UpdateSpeed(vehicleStats.velocityMagnitude, vehicleStats.scaleSpeed);
    UpdateGear(vehicleStats.gear);
    UpdateEngineRPM(vehicleStats.engineRPM, vehicleStats.engineMaxRPM);
}

void UISpeedometer::UpdateSpeed(float velocityMagnitude, float scaleSpeed) {
    // At 10 m/s and a scale of 1 this gives 36 in KMH and 22 in MPH. A new unit shows at the next
    // update, as the number then differs.
    const int speed = FloorToInt(velocityMagnitude * scaleSpeed * measurementScale);
    if (std::exchange(currentSpeed, speed) != speed) textSpeed->setText(ToText(speed));
}

void UISpeedometer::UpdateGear(int gear) {
    if (std::exchange(currentGear, gear) != gear) textGear->setText(gear < 0 ? "R" : gear == 0 ? "N" : ToText(gear));
}

void UISpeedometer::UpdateEngineRPM(float engineRPM, float engineMaxRPM) {
    engineRPMBar->setFillAmount(Lerp(RPMFillFrom, RPMFillTo, VehicleStatsComponent::Share(engineRPM, engineMaxRPM)));
    const int thousands = FloorToInt(engineRPM / 1000.f);
    if (std::exchange(currentRPMPer1000, thousands) != thousands) textRPM->setText(ToText(thousands));
}

void UIHPBar::DoUpdate(const VehicleStatsComponent& vehicleStats) {
    // A bike without a maximum counts as full, so no share of zero is taken.
    const float percent = vehicleStats.maxHP > 0.f ? vehicleStats.hpPercent() : 1.f;
    if (Approximately(percent, std::exchange(lastPercent, percent))) return;
    hpBarImage->setFillAmount(Lerp(minFill, maxFill, percent));
    // A second hit during the flash must end the running tween, or the two would both drive the
    // colour.
    Tween::KillByTarget(hpBarImage);
    TintTo(Colors::Red, FlashTime).OnComplete([this, percent] {
        TintTo(hpGradienColor.Evaluate(percent), RecoverTime);
    });
}

Tween UIHPBar::TintTo(Color color, float duration) {
    return UiTween::Tint(hpBarImage, color, duration).SetOwner(this).OnUpdate([this] {
        // The other images follow the bar at each step of the tween, so they flash and recover
        // with it.
        for (const Ref<Image>& image : changeColorImages) image->color = hpBarImage->color;
    });
}

}  // namespace Game
