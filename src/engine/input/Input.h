#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

/// A physical key, numbered as in the USB keyboard page.
enum class Key {
    None = 0,
    A = 4,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Digit0,
    Enter,
    Escape,
    Backspace,
    Tab,
    Space,
    Delete = 76,
    Right = 79,
    Left,
    Down,
    Up,
    Keypad9 = 97,
    LeftControl = 224,
    LeftShift,
    LeftAlt,
    Count = 512,
};

/// A finger, or the mouse with its left button. Positions are pixels from the window's lower left corner.
struct PointerEvent {
    enum class Phase { Down, Move, Up };
    static constexpr int Mouse = -1;

    int pointer = Mouse;  ///< fingers count from 0
    Phase phase = Phase::Move;
    Vec2 position;
};

/// What the player did, as of the start of this frame.
namespace Input {

bool IsDown(Key key);
/// In this frame. A key that went down and up between two frames counts too.
bool WasPressed(Key key);

/// This frame's pointer events, oldest first. The mouse also moves while its button is up.
const std::vector<PointerEvent>& pointerEvents();
/// Whether a finger or the mouse button is down.
bool anyPointerDown();
/// Where the last pointer event was.
Vec2 pointerPosition();
/// Notches of the mouse wheel in this frame; up is positive.
float scroll();
/// What was typed in this frame; a backspace, which repeats while held, is '\b'.
const std::string& typedText();

/// In g; x is positive when the device is tilted to the right. Absent without a sensor.
std::optional<Vec3> acceleration();

// The host feeds these; they show from the next frame on.
void FeedKey(Key key, bool down);
void FeedPointer(PointerEvent event);
void FeedScroll(float notches);
void FeedText(std::string_view text);
void FeedAcceleration(Vec3 value);

/// For the frame loop.
void BeginFrame();

}  // namespace Input
}  // namespace Engine
