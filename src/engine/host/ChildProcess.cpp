#include "engine/host/ChildProcess.h"

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <map>

#include "engine/base/InputError.h"

namespace Engine {
namespace {

[[noreturn]] void BeChild(const std::function<bool()>& work) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        std::exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (const InputError& error) {
        std::fflush(stdout);
        fmt::print(stderr, "{}\n", error.what());
        std::exit(EXIT_FAILURE);
    }
}

pid_t StartChild(const std::function<bool()>& work) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw InputError(fmt::format("Cannot start a process: {}", std::strerror(errno)));
    if (child == 0) BeChild(work);
    return child;
}

/// Waits for `child`, or for any child at all; gives the one that ended and whether it succeeded.
std::pair<pid_t, bool> WaitForChild(pid_t child = -1) {
    int status = 0;
    pid_t ended = -1;
    while ((ended = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    if (ended < 0) throw InputError(fmt::format("Cannot wait for a process: {}", std::strerror(errno)));
    if (WIFSIGNALED(status)) fmt::print(stderr, "The game died: {}\n", strsignal(WTERMSIG(status)));
    return {ended, WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS};
}

}  // namespace

bool RunInChildProcess(const std::function<bool()>& work) {
    return WaitForChild(StartChild(work)).second;
}

std::vector<bool> RunInChildProcesses(size_t count, size_t atOnce, const std::function<bool(size_t)>& work) {
    std::vector<bool> succeeded(count);
    std::map<pid_t, size_t> running;
    for (size_t next = 0; next < count || !running.empty();) {
        if (next < count && running.size() < std::max<size_t>(atOnce, 1)) {
            running.emplace(StartChild([&work, index = next] { return work(index); }), next);
            ++next;
            continue;
        }
        const auto [ended, success] = WaitForChild();
        if (const auto found = running.find(ended); found != running.end()) {
            succeeded[found->second] = success;
            running.erase(found);
        }
    }
    return succeeded;
}

}  // namespace Engine
