#pragma once

#include "content/Prelude.h"

namespace Game {
class RacingManager;
}

namespace Content {

/// The agent type of the surface that each race lays over its own course.
inline constexpr int RivalAgentType = 1;

/// How hard the rivals of one race ride.
struct RivalPace {
    Curve topSpeed;      ///< km/h that the best of them keeps to, by the top speed of the player's bike
    float spread = 0.f;  ///< the share by which the others may be slower
};

/// A brain for `RacingManager::botControlTemplate`.
Template RivalBrain(RivalPace pace);

/// Puts the race manager on an object that has not woken yet, and sees to it that the rivals' difficulty is there.
RacingManager& AddRacingManager(SceneObject& object);

/// The rivals' nicknames and flags.
void RegisterRivalCards();

}  // namespace Content
