// Plays the real game under a script, on a virtual clock. README.md beside this file lists the steps.

#include <sys/mman.h>

#include "app/Application.h"
#include "engine/base/InputError.h"
#include "engine/host/ChildProcess.h"
#include "engine/host/Host.h"
#include "engine/host/TemporaryFolder.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Frame.h"
#include "playtest/Steps.h"

namespace Playtest {
namespace {

constexpr char Usage[] = R"(Usage: playtest SCRIPT [options]
  --seed N          of the game's random numbers (default 1)
  --fps N           frames a second of the virtual clock (default 60)
  --draw            draw every frame, not only for a shot
)";

struct Options {
    HostOptions host;
    long long seed = 1;
    long long framesPerSecond = 60;
    bool draw = false;

    // Can be called more than once: an option that is not given keeps its earlier value, so the
    // later call wins. Whatever isn't known here goes to the host's options.
    void Parse(const std::vector<std::string>& arguments) {
        std::vector<std::string> forHost;
        for (size_t i = 0; i < arguments.size(); ++i) {
            const std::string& option = arguments[i];
            if (option == "--seed" || option == "--fps") {
                const auto value = ++i < arguments.size() ? ParseInteger(arguments[i]) : std::nullopt;
                // A missing value and one that isn't a number both count as 0 here, so they fail
                // like 0 and negative numbers do.
                if (value.value_or(0) < 1) throw InputError(option + ": expected a whole number above 0");
                (option == "--seed" ? seed : framesPerSecond) = *value;
            } else if (option == "--draw") {
                draw = true;
            } else {
                forHost.push_back(option);
            }
        }
        host.Parse(forHost);
    }

    /// Takes a script's own options, whose services file lies beside it.
    void Parse(const Step& step) {
        // Handing the error to the step ties it to its place in the script.
        try {
            Parse(step.arguments);
        } catch (const InputError& error) {
            step.Fail(error.what());
        }
        // Only a path from the script is moved to the script's folder, as the command line goes
        // through the other Parse, after this.
        if (!host.servicesFile.empty()) host.servicesFile = step.folder / host.servicesFile;
    }
};

/// What one run of the game hands on to the next, through memory that their processes share.
struct Legacy {
    size_t nextStep = 0;
    int64_t wallClock = WallClock::ToTicks({2026, 6, 1, 12});
    Memory memory;

    static Legacy& Shared() {
        // Each call maps new memory and starts a new Legacy. Call it once, before the first child
        // starts, or the processes won't see the same one.
        return *new (mmap(nullptr, sizeof(Legacy), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Legacy;
    }
};

/// Starts the game and plays up to a restart or the script's end.
bool PlayOneRun(const std::vector<Step>& steps, const Options& options, Legacy& legacy) {
    Tester tester(float(options.framesPerSecond));
    tester.seed = uint64_t(options.seed);
    // The tester is new in each run, so errors that were allowed before a restart have to be
    // allowed again before the game starts.
    for (const Step& earlier : std::span(steps).first(legacy.nextStep))
        if (earlier.verb == "allow-error") RunStep(earlier, tester, legacy.memory);

    // The clock goes on from where the last run left it, while the random numbers begin again from
    // the same seed.
    WallClock::SetVirtual(legacy.wallClock);
    Random = RandomStream(options.seed);
    SetUpApplication(options.host);
    if (options.draw) Frame::AddSystem(Frame::Stage::Draw, Graphics::DrawFrame);
    StartGame();

    while (legacy.nextStep < steps.size()) {
        // Counted before the step runs, so that after a failure nextStep - 1 is the step that
        // failed, and a restart isn't played twice. With wait, restart, tap, quit, the first run
        // leaves 2 and the second begins at tap.
        const Step& step = steps[legacy.nextStep++];
        RunStep(step, tester, legacy.memory);
        if (step.verb == "restart") break;
    }
    legacy.wallClock = WallClock::ticks();
    return true;
}

int Play(const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments.front() == "--help") {
        fmt::print("{}{}", Usage, HostOptions::Usage);
        return arguments.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
    }
    std::vector<Step> steps = ReadScript(arguments.front());
    Options options;
    // An options step is taken only from the script's first place, and removed so that it is never
    // played.
    if (!steps.empty() && steps.front().verb == "options") {
        options.Parse(steps.front());
        steps.erase(steps.begin());
    }
    // Parsed after the script's own options, so the command line overrides them.
    options.Parse({arguments.begin() + 1, arguments.end()});
    // Ends every script with a quit, so a restart is never the last step and always has a run
    // after it.
    steps.push_back({.place = arguments.front() + ": at its end", .verb = "quit"});
    // Every step is checked before the first run, not when its turn comes.
    std::ranges::for_each(steps, CheckStep);

    // Lives outside the loop, so all runs share one data folder and what the game saves there
    // outlasts a restart.
    const TemporaryFolder scratch;
    if (options.host.dataFolder.empty()) options.host.dataFolder = scratch.path();
    Legacy& legacy = Legacy::Shared();
    while (legacy.nextStep < steps.size()) {
        // True means that the run reached a restart or the end, and the loop's condition tells
        // which.
        if (RunInChildProcess([&] { return PlayOneRun(steps, options, legacy); })) continue;
        // Still 0 if the run failed while the game was starting, when there is no step to name.
        if (legacy.nextStep > 0) fmt::print(stderr, "Stopped at {}\n", steps[legacy.nextStep - 1].place);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Playtest

int main(int argc, char** argv) {
    return Engine::Host::Main(argc, argv, Playtest::Play);
}
