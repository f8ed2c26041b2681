/*
 * Turns one frame's wheel contacts and inputs into running stunt times. Wheelie, stoppie and air
 * times fall to 0 in the first frame that breaks their condition, while a drift survives short
 * breaks. A crash or damage interrupts them all.
 */
#include "bike/stats/StuntTimers.h"

namespace Game {
namespace {

constexpr float SlowestDrift = 5.f;    ///< km/h
constexpr float SlowestFlight = 1.3f;  ///< m/s

}  // namespace

void StuntTimers::Advance(VehicleStatsComponent& stats, Riding riding, float delta) {
    const bool upright = !stats.isCrash && !stats.isDamaged();
    const auto time = [&](float& timer, bool underWay) { timer = upright && underWay ? timer + delta : 0.f; };

    AdvanceDrift(stats.driftTime, upright && riding.drifting && stats.speed > SlowestDrift, delta);
    // The input only starts a wheelie: it lasts until the front wheel is down.
    isWheelieUpdate = upright && riding.rearDown && !riding.frontDown && (isWheelieUpdate || riding.wantsWheelie);
    time(stats.wheelieTime, isWheelieUpdate);
    time(stats.stoppieTime, riding.frontDown && !riding.rearDown);
    time(stats.airTime, !riding.frontDown && !riding.rearDown && stats.velocityMagnitude > SlowestFlight);
}

void StuntTimers::AdvanceDrift(float& driftTime, bool drifting, float delta) {
    // Drifting again does not refill the allowance: with 0.25 s, breaks of 0.1 s and 0.2 s within
    // one drift end it.
    if (driftTimeLeft <= 0.f) {
        driftTime = 0.f;
        driftTimeLeft = driftResetTime;
    } else if (drifting) {
        driftTime += delta;
    } else {
        driftTimeLeft -= delta;
    }
}

void StuntTimers::Clear(VehicleStatsComponent& stats) {
    stats.driftTime = stats.wheelieTime = stats.stoppieTime = stats.airTime = 0.f;
}

}  // namespace Game
