/*
 * Drives the interface through pointer input and reads back its visible text. Taps go through
 * `TapPoint`, so a widget that cannot be reached throws with the reason.
 */
#include "support/Screen.h"

#include <fmt/ranges.h>

#include "engine/ui/Inspect.h"

namespace Testing {

Vec2 TapPoint(std::string_view labelOrName) {
    const Inspect::TapTarget target = Inspect::FindTapTarget(labelOrName);
    if (!target.point) throw std::runtime_error(fmt::format("\"{}\" {}", labelOrName, target.problem));
    return *target.point;
}

void Point(PointerEvent::Phase phase, Vec2 pixel, int finger) {
    Input::FeedPointer({finger, phase, pixel});
    RunFrames();
}

void Tap(std::string_view labelOrName) {
    const Vec2 pixel = TapPoint(labelOrName);
    Point(PointerEvent::Phase::Down, pixel);
    // Down and up each get a frame of their own. The pixel is not looked up again, so the release
    // lands there even if the widget has moved.
    Point(PointerEvent::Phase::Up, pixel);
}

bool CanTap(std::string_view labelOrName) {
    return Inspect::FindTapTarget(labelOrName).point.has_value();
}

std::string ScreenText() {
    return fmt::format("{}", fmt::join(Inspect::VisibleText(), " | "));
}

void TapWhenShown(std::string_view labelOrName) {
    // A failure leaves only this function; the calling test goes on.
    ASSERT_TRUE(RunUntil([=] { return CanTap(labelOrName); }, 15.f))
        << labelOrName << " never showed in " << ScreenText();
    Tap(labelOrName);
}

bool Reads(std::string_view text, float limit) {
    return RunUntil([text] { return Contains(ScreenText(), text); }, limit);
}

}  // namespace Testing
