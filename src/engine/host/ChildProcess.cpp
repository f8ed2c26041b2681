#include "engine/host/ChildProcess.h"

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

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

}  // namespace

bool RunInChildProcess(const std::function<bool()>& work) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw InputError(fmt::format("Cannot start a process: {}", std::strerror(errno)));
    if (child == 0) BeChild(work);

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) fmt::print(stderr, "The game died: {}\n", strsignal(WTERMSIG(status)));
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace Engine
