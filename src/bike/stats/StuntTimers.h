#pragma once

#include "bike/stats/VehicleStatsComponent.h"

namespace Game {

/// Times a bike's drifts, wheelies, stoppies and jumps into its stats, where the stunt missions read them.
class StuntTimers {
public:
    /// What the bike is doing in one frame.
    struct Riding {
        bool frontDown = false;
        bool rearDown = false;
        bool drifting = false;
        bool wantsWheelie = false;
    };

    float driftResetTime = 0.25f;  ///< seconds without drift, added up, that end one

    void Advance(VehicleStatsComponent& stats, Riding riding, float delta);
    static void Clear(VehicleStatsComponent& stats);

private:
    void AdvanceDrift(float& driftTime, bool drifting, float delta);

    float driftTimeLeft = 0.f;
    bool isWheelieUpdate = false;
};

}  // namespace Game
