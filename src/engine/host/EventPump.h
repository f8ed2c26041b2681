#pragma once

#include <cstdint>
#include <vector>

union SDL_Event;

namespace Engine {

/// Carries the system's events to `Input` and `App`. Closing the window, SIGINT and SIGTERM all ask the game to quit.
class EventPump {
public:
    /// Opens the accelerometer of a phone, if there is one.
    EventPump();

    void Pump();
    /// While the window is minimised.
    bool inBackground() const { return background; }

private:
    void Handle(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void SetBackground(bool value);

    std::vector<int64_t> fingers;  ///< the system's id of each of our pointers
    bool background = false;
};

}  // namespace Engine
