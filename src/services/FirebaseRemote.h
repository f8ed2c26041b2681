#pragma once

#include "core/analytics/FirebaseManager.h"

namespace Game {

class GameConfig;

/// The two start-up steps that let the remote service overwrite the game's settings. The save must be loaded.
class FirebaseRemote : public Component {
public:
    /// Starts the services, and offers the settings as they stand as the defaults.
    static Routine Init();
    /// Fetches the service's values, and applies them if they come in time.
    static Routine Get();

    /// Throws before the save is loaded.
    static GameConfig& gameConfig();
    /// Every remote key, with the current value of the setting of that name.
    static RemoteDefaults CurrentValues();

private:
    static void Apply(FirebaseStatus status);
};

}  // namespace Game
