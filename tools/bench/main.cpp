// Usage: bench [NAME...]. Runs the measurements whose names contain one of the arguments, or all of them.

#include <map>

#include "app/Application.h"
#include "bench/Bench.h"
#include "engine/Engine.h"
#include "engine/host/ChildProcess.h"
#include "engine/host/Host.h"
#include "engine/host/TemporaryFolder.h"

using namespace Engine;

namespace {

// The map is built on first use, so a measurement can be added while the statics of other files
// are still being set up.
std::map<std::string, void (*)()>& Measurements() {
    static std::map<std::string, void (*)()> all;
    return all;
}

// A child process, a data folder of its own and a fixed clock keep one measurement from seeing
// what another left behind.
bool Measure(void (*run)()) {
    const TemporaryFolder data;
    return RunInChildProcess([&] {
        WallClock::SetVirtual(WallClock::ToTicks({2026, 6, 1, 12}));
        SetUpApplication({.dataFolder = data.path()});
        run();
        return true;
    });
}

}  // namespace

bool Bench::Add(const char* name, void (*run)()) {
    // The first of two equal names stays; the second is not stored and gives false.
    return Measurements().emplace(name, run).second;
}

void Bench::Report(std::string_view name, double value) {
    // Whole numbers and those from 100 up get no decimals, the rest three: 12.5 prints as 12.500
    // and 250.7 as 251.
    fmt::print("{} {:.{}f}\n", name, value, value >= 100. || value == std::floor(value) ? 0 : 3);
}

int main(int argc, char** argv) {
    return Host::Main(argc, argv, [](const std::vector<std::string>& wanted) {
        bool allRan = true;
        for (const auto& [name, run] : Measurements()) {
            const auto names = [&](const std::string& part) { return Contains(ToLower(name), ToLower(part)); };
            // `&=` still calls `Measure` after a failure, so the others run too.
            if (wanted.empty() || std::ranges::any_of(wanted, names)) allRan &= Measure(run);
        }
        return allRan ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
