#pragma once

// The shapes of the screens that players have, for the tests that lay out or frame something at each of them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace Testing {

/// A screen by the size in pixels that a test gives the window, and a name for the test's own.
struct ScreenShape {
    std::string name;  ///< letters, digits and underscores, as a test's name takes them
    Engine::Vec2 size;
    bool phone = false;  ///< played on a phone, with its on-screen controls
};

inline const ScreenShape Screen16x9{"16x9", {1280.f, 720.f}};   ///< a laptop's; the window's own at first
inline const ScreenShape Screen2x1{"2x1", {2160.f, 1080.f}};    ///< a phone's of a few years ago
inline const ScreenShape Screen20x9{"20x9", {2400.f, 1080.f}};  ///< most phones'
inline const ScreenShape Screen21x9{"21x9", {2520.f, 1080.f}};  ///< the longest phones'
inline const ScreenShape Screen4x3{"4x3", {1024.f, 768.f}};     ///< a tablet's

/// The shapes that every screen of the game is made for.
inline const std::vector<ScreenShape> PlayersScreens{Screen16x9, Screen20x9, Screen4x3};

/// The same shape, played on a phone.
inline ScreenShape OnAPhone(ScreenShape shape) {
    shape.name = "Phone" + shape.name;
    shape.phone = true;
    return shape;
}

/// Names each case of a test that runs at several shapes after its shape.
inline std::string ShapeName(const testing::TestParamInfo<ScreenShape>& shape) {
    return shape.param.name;
}

}  // namespace Testing
