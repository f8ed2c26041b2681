#pragma once

// The interface as a player meets it.

#include "engine/input/Input.h"
#include "support/Fixture.h"

namespace Testing {

/// The pixel at which a visible label or a named widget can be tapped. Throws when there is none.
Vec2 TapPoint(std::string_view labelOrName);
/// Feeds one pointer event and runs a frame.
void Point(PointerEvent::Phase phase, Vec2 pixel, int finger = 0);
void Tap(std::string_view labelOrName);
bool CanTap(std::string_view labelOrName);
/// All the text on screen, with " | " between labels.
std::string ScreenText();
/// Waits for the widget first.
void TapWhenShown(std::string_view labelOrName);
/// Whether the text comes up within `limit` seconds.
[[nodiscard]] bool Reads(std::string_view text, float limit = 10.f);

}  // namespace Testing
