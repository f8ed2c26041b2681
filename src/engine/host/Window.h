#pragma once

#include <string>

#include "engine/base/Math.h"

/// The one window of the process, with its OpenGL ES 3.0 context. It stays open until the process ends.
namespace Engine::Window {

/// How `Open` takes the size that it is given.
enum class Sizing {
    AsGiven,        ///< exactly, even where that runs off the display
    WithinDisplay,  ///< the largest of its shape, up to that size, that fits the display's usable area with its frame
};

/// A resizable window on the display. Throws `InputError` when there is no display or no context to be had.
void Open(const std::string& title, int width, int height, Sizing sizing);
/// The largest size of `wanted`'s shape that is no larger than it and fits in `room`, in whole pixels, though never
/// under the least size that a window is given.
Vec2 FittedSize(Vec2 wanted, Vec2 room);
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
