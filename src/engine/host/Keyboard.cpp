/*
 * Looks up keys by name and passes key changes on to `Input`, except that on a phone the left and
 * right arrows become acceleration and never arrive as keys.
 */
#include "engine/host/Keyboard.h"

#include <SDL.h>

#include "engine/host/App.h"

namespace Engine::Keyboard {
namespace {

constexpr float ArrowTilt = 0.5f;  ///< g, which is 30 degrees

void Tilt(Key arrow, bool down) {
    static bool left = false, right = false;
    (arrow == Key::Left ? left : right) = down;
    // Both arrows together cancel out. Right alone gives (0.5, -0.87, 0), which keeps the length
    // at 1 g.
    const float x = (float(right) - float(left)) * ArrowTilt;
    Input::FeedAcceleration({x, -std::sqrt(1.f - x * x), 0.f});
}

}  // namespace

std::optional<Key> KeyNamed(const std::string& name) {
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    if (code == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    return Key(code);
}

void Set(Key key, bool down) {
    if (App::isMobile() && (key == Key::Left || key == Key::Right)) return Tilt(key, down);
    if (key == Key::LeftShift) Input::FeedKey(Key::Keypad9, down);
    Input::FeedKey(key, down);
}

}  // namespace Engine::Keyboard
