// A first start with a player who answers at once: the time it waits, and the time it works.

#include "app/Application.h"
#include "bench/Bench.h"
#include "engine/host/WorkAhead.h"
#include "playtest/Boot.h"

using namespace Playtest;

BENCH(StartUp) {
    using Timer = std::chrono::steady_clock;
    Timer::time_point frameStart = Timer::now();
    double longest = 0.;

    // In the window this runs beside the waits, which take no time here.
    Bench::Report("boot_work_ahead_ms", Bench::Milliseconds([] { WorkAhead::Start().join(); }));
    frameStart = Timer::now();

    Tester tester(60.f);
    tester.eachFrame = [&] {
        const Timer::time_point now = Timer::now();
        const std::chrono::duration<double, std::milli> length = now - std::exchange(frameStart, now);
        longest = std::max(longest, length.count());
    };
    Bench::Report("boot_work_ms", Bench::Milliseconds([&] {
                      StartGame();
                      Boot(tester);
                  }));
    Bench::Report("boot_longest_frame_ms", longest);
    Bench::Report("boot_waiting_s", Time::realNow());
}
