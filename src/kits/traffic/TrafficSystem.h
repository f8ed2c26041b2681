#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Engine.h"

namespace Traffic {

using namespace Engine;

inline constexpr const char* carTag = "CityCar";

/// Keeps a pool of cars driving on the lanes round the player. Bring it up in this order: `SetPlayer`,
/// `CreateCarPool`, `LoadCars`, `StartTraffic`.
class TrafficSystem : public Component {
public:
    /// Asked for the cap whenever it is needed; its answer is stored. With no answer the stored cap holds.
    std::function<std::optional<int>()> capSource;

    /// How many cars are kept round the player.
    int cap();

    void SetPlayer(Ref<Transform> followed) { player = followed; }
    /// Builds the cars, a few each frame.
    Routine CreateCarPool();
    /// Spreads the cars over the lanes round the player.
    void LoadCars();
    void StartTraffic();
    /// Takes every car off the road and spreads them again, round where the player now is.
    Routine ResetTraffic();

private:
    Ref<Transform> player;
    int storedCap = 24;
};

}  // namespace Traffic
