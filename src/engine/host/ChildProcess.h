#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace Engine {

/// Runs `work` in a copy of this process, which must not have started any thread, and waits for it. True when `work`
/// returned true and the copy ended cleanly. This is how a tool gets a game whose statics are fresh.
bool RunInChildProcess(const std::function<bool()>& work);

/// Runs `work` for each index below `count`, each in a copy of this process, with up to `atOnce` copies at a time.
/// Gives for each index what `RunInChildProcess` would. This process must have no other children.
std::vector<bool> RunInChildProcesses(size_t count, size_t atOnce, const std::function<bool(size_t)>& work);

}  // namespace Engine
