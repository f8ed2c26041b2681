#pragma once

#include "content/Prelude.h"
#include "content/models/kit/Palette.h"
#include "data/records/GameMode.h"

namespace Content {

/// What a kind of mission is known by, in the city, on the minimap and on the screens.
struct ModeLook {
    Color color;
    const char* icon;  ///< a name in the icon font
    const char* goal;  ///< what the player has to do, in a line
};

constexpr ModeLook LookOf(GameMode mode) {
    switch (mode) {
        case GameMode::Racing: return {Palette::Red, "sports_score", "Follow the arrows and finish in the top three."};
        case GameMode::Megaramp:
            return {Palette::Violet, "rocket_launch", "Leap every gap. Too fast, and you overshoot."};
        case GameMode::Stunt: return {Palette::Pink, "star", "Dodge the obstacles and reach the finish in time."};
        case GameMode::JumpCrash:
            return {Palette::Orange, "whatshot", "Hit the ramp flat out and fly through the targets."};
        case GameMode::Grab: return {Palette::Green, "hail", "Stop in the ring for your fare, then at the drop-off."};
        case GameMode::TimeChallenge:
            return {Palette::Yellow, "timer", "Ride through every beacon. Each one adds time."};
        default: return {Palette::Blue, "warehouse", "Stop in the ring to buy, tune and paint bikes."};
    }
}

}  // namespace Content
