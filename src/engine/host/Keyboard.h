#pragma once

#include <optional>
#include <string>

#include "engine/input/Input.h"

/// The host's keyboard, on its way to `Input`.
namespace Engine::Keyboard {

/// By its SDL scancode name, in any case: "W", "Space", "Left Shift".
std::optional<Key> KeyNamed(const std::string& name);

/// Left Shift also works keypad 9, which many keyboards lack. On a phone the left and right arrows tilt the device.
void Set(Key key, bool down);

}  // namespace Engine::Keyboard
