#pragma once

#include <functional>

namespace Engine {

/// Runs `work` in a copy of this process, which must not have started any thread, and waits for it. True when `work`
/// returned true and the copy ended cleanly. This is how a tool gets a game whose statics are fresh.
bool RunInChildProcess(const std::function<bool()>& work);

}  // namespace Engine
