#pragma once

#include "content/Prelude.h"
#include "content/models/kit/Palette.h"
#include "data/records/GameMode.h"

namespace Content {

/// What a kind of mission is known by, in the city, on the minimap and on the screens.
struct ModeLook {
    Color color;
    const char* icon;  ///< a name in the icon font
};

constexpr ModeLook LookOf(GameMode mode) {
    switch (mode) {
        case GameMode::Racing: return {Palette::Red, "sports_score"};
        case GameMode::Megaramp: return {Palette::Violet, "rocket_launch"};
        case GameMode::Stunt: return {Palette::Pink, "star"};
        case GameMode::JumpCrash: return {Palette::Orange, "whatshot"};
        case GameMode::Grab: return {Palette::Green, "hail"};
        case GameMode::TimeChallenge: return {Palette::Yellow, "timer"};
        default: return {Palette::Blue, "warehouse"};
    }
}

}  // namespace Content
