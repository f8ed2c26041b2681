#pragma once

#include "engine/input/Input.h"
#include "playtest/autopilot/Navigator.h"

namespace Playtest {

/// Rides the player's bike along the navigator's line. It looks at the game as it likes, but touches only the keys.
class Autopilot {
public:
    ~Autopilot() { Hold({}); }

    /// Sets the keys for the next frame.
    void Ride();

private:
    struct Keys {
        bool throttle = false, brake = false, left = false, right = false, reset = false;
    };

    Keys Decide(const ICharacterController& bike);
    float ChooseSwerve(const RideLine& line, Vec3 position, float speed);
    void Steer(Keys& keys, const Transform& body, Vec3 aim);
    Keys GetUnstuck(Keys keys, float speed);
    void Hold(Keys keys);

    Navigator navigator;
    Keys held;
    float swerve = 0.f;       ///< metres right of the line
    float freeWay = 0.f;      ///< metres to the next obstacle there
    float lastHeading = 0.f;  ///< degrees
    float stuckTime = 0.f;    ///< seconds
    int backUps = 0;          ///< since the bike last got going
};

}  // namespace Playtest
