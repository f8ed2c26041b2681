#pragma once

#include <deque>

#include "engine/input/Input.h"
#include "playtest/autopilot/Navigator.h"

namespace Playtest {

/// Who is in the saddle: the autopilot at its best, or with a person's limits.
enum class Rider { Plain, Human };

/// Rides the player's bike along the navigator's line. It looks at the game as it likes, but touches only the keys. As
/// a human it follows only what the screen shows, sees less far, reacts late and slips now and then.
class Autopilot {
public:
    /// `seed` starts the stream of a human's slips, which leaves the game's own random numbers alone.
    explicit Autopilot(Rider rider = Rider::Plain, uint64_t seed = 1);
    ~Autopilot() { Hold({}); }

    /// Sets the keys for the next frame.
    void Ride();

private:
    struct Keys {
        bool throttle = false, brake = false, left = false, right = false, reset = false;
    };

    /// What a rider takes in and how far ahead it plans.
    struct Eyes {
        float sightScale = 1.f;  ///< of the distances and times in which obstacles are seen
        float foresight = 0.f;   ///< seconds further ahead that the aim and the turn are planned
        bool seesThroughWalls = true;
    };

    Keys Decide(const ICharacterController& bike);
    float ChooseSwerve(const RideLine& line, Vec3 position, float speed);
    void Steer(Keys& keys, const Transform& body, Vec3 aim);
    Keys GetUnstuck(Keys keys, float speed);
    /// A human's hands: the keys of a decision made a moment ago, with a slip now and then.
    Keys Delay(Keys decided);
    void Slip(Keys& keys);
    void Hold(Keys keys);

    Rider rider;
    Eyes eyes;
    Navigator navigator;
    Keys held;
    float swerve = 0.f;       ///< metres right of the line
    float freeWay = 0.f;      ///< metres to the next obstacle there
    float lastHeading = 0.f;  ///< degrees
    float stuckTime = 0.f;    ///< seconds
    int backUps = 0;          ///< since the bike last got going

    std::deque<std::pair<float, Keys>> decisions;  ///< with the real time at which each was made
    RandomStream slips;
    float nextSlipChance = 0.f;  ///< real time
    float slipEnd = 0.f;         ///< real time
    bool slipLetsGo = false;     ///< or else it holds the other way
};

}  // namespace Playtest
