#pragma once

#include "playtest/Tester.h"

namespace Playtest {

/// A control that a finger can get at.
struct ReachableControl {
    std::string name;  ///< "Level" for any card of the level select
    Vec2 point;        ///< pixels from the window's lower left corner
    bool isInteractable = true;
};

/// All there are at this moment, back to front, except the label that leads to developer mode.
std::vector<ReachableControl> ReachableControls();

}  // namespace Playtest
