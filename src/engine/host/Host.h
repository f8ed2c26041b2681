#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/host/Window.h"

/// The desktop host: a window, its events and the real clock.
namespace Engine::Host {

/// The body of a `main`: runs `program` with the arguments, and turns an `InputError` into one line and a failure.
int Main(int argc, char** argv, const std::function<int(const std::vector<std::string>&)>& program);

/// Opens the window, at `App::screenSize` taken as `sizing` says, and the sound device, and tells `App` what the
/// machine can do.
void Open(const std::string& title, Window::Sizing sizing);

/// Runs frames until the window is closed, the process is told to end or the game quits; then gives the quit notice.
void Run();

}  // namespace Engine::Host
