#pragma once

#include "bike/stats/VehicleStatsComponent.h"

namespace Game {

/// The handle through which the HUD reads the player's bike; empty until that is spawned, and once it is gone.
struct PlayerVehicleStats {
    Ref<VehicleStatsComponent> vehicleStats;

    /// The one that the ride scene's player and HUD share.
    static const std::shared_ptr<PlayerVehicleStats>& Shared() {
        static const auto shared = std::make_shared<PlayerVehicleStats>();
        return shared;
    }
};

}  // namespace Game
