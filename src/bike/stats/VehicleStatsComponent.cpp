/*
 * Stores a bike's figures and raises events when health or boost changes.
 */
#include "bike/stats/VehicleStatsComponent.h"

namespace Game {

void MissionStats::Reset() {
    stopTrack = false;
    figures = {};
}

void VehicleStatsComponent::setHp(float value) {
    // The new value is stored before the event, so hpPercent() and the listeners already see it.
    if (std::exchange(_hp, value) != value) OnHpChanged.Raise(value, hpPercent());
}

void VehicleStatsComponent::setVelocity(Vec3 value) {
    _velocity = value;
    velocityMagnitude = Length(value);
}

void VehicleStatsComponent::setBoostPercent(float value) {
    if (Approximately(_boostPercent, value)) return;
    // Tiny steps are not stored, so they add up against the old value.
    _boostPercent = value;
    OnBoostValueChanged.Raise(value);
}

void VehicleStatsComponent::setBoostAmount(int value) {
    if (std::exchange(_boostAmount, value) != value) boostAmountChanged.Raise(value);
}

}  // namespace Game
