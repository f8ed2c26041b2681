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

/// A visible text that a player cannot read whole, or a control that shows only in part.
struct LayoutFault {
    std::string widget;  ///< the object and the two above it, as "Panel/Stats/Caption"
    std::string text;    ///< of a control, its caption, if it has one
    /// "is cut off by its rectangle", "... by the screen", "runs over the edge of ...", "is 8 pixels tall",
    /// "is covered by ...", "is cut across by the edge of ...", "peeks out from under ..."
    std::string problem;
};

/// Every visible text that sticks out of its rectangle, the window or the nearest panel that it lies on, that is
/// smaller than `fewestPixels` to the em, that lies under a later panel, picture or text that is not a
/// `DesignedOverlay`, or whose letters the top or bottom edge of an opaque `DesignedOverlay` cuts, so that their tops
/// or their feet show. And every control of the screen (not of another popup) that an opaque `DesignedOverlay` covers
/// in part, so that the rest peeks out as if it could still be pressed.
std::vector<LayoutFault> LayoutFaults(float fewestPixels = 11.f);

}  // namespace Engine::Inspect
