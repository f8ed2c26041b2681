#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

/// The interface as a player meets it, for scripts and tests.
namespace Engine::Inspect {

/// Every text that is on screen and not faded out, without its tags, in drawing order.
std::vector<std::string> VisibleText();

/// Where to tap, or why that cannot be done.
struct TapTarget {
    std::optional<Vec2> point;  ///< pixels from the window's lower left corner
    std::string problem;        ///< "is not on screen", "is off screen", "is covered by ...", "takes no taps"
};

/// Finds a whole visible label (in any case) or an object's name. Of several, the topmost that a tap reaches.
TapTarget FindTapTarget(std::string_view labelOrName);

}  // namespace Engine::Inspect
