#pragma once

#include <string>

#include "engine/base/Math.h"

/// The one window of the process, with its OpenGL ES 3.0 context. It stays open until the process ends.
namespace Engine::Window {

/// A resizable window on the display. Throws `InputError` when there is no display or no context to be had.
void Open(const std::string& title, int width, int height);
/// A context for pictures that nobody watches; needs no display. Does nothing when a window is open.
void OpenHidden();
bool isOpen();

/// The size of what is drawn, which on a dense display is more than the size that pointer events count in.
Vec2 pixelSize();
Vec2 pointSize();

/// Whether `Present` waits for the display; false when the device will not.
bool SetVerticalSync(bool on);
/// Shows what has been drawn.
void Present();

}  // namespace Engine::Window
