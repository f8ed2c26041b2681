#include "engine/host/ChildProcess.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <memory>
#include <new>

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
    if (count == 0) return {};
    // Copying a large process takes a while, so this one only starts the copies that take the indices in turn, and each
    // of those starts a fresh copy of itself for every index it takes: the copying is spread over them, and no core
    // waits for this process to get round to it. They hand back the next index and the outcomes in shared memory.
    const size_t size = sizeof(std::atomic<size_t>) + count;
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw InputError(fmt::format("Cannot share memory: {}", std::strerror(errno)));
    auto* const next = new (memory) std::atomic<size_t>{0};
    bool* const succeeded = reinterpret_cast<bool*>(next + 1);
    std::uninitialized_fill_n(succeeded, count, false);

    const size_t takers = std::min(count, std::max<size_t>(atOnce, 1));
    for (size_t taker = 0; taker < takers; ++taker)
        StartChild([&work, next, succeeded, count] {
            for (size_t index = (*next)++; index < count; index = (*next)++)
                succeeded[index] = RunInChildProcess([&work, index] { return work(index); });
            return true;
        });
    for (size_t taker = 0; taker < takers; ++taker) WaitForChild();
    std::vector<bool> outcomes(succeeded, succeeded + count);
    munmap(memory, size);
    return outcomes;
}

}  // namespace Engine
