// A first start with a player who answers at once: the time it waits, and the time it works.

#include "app/Application.h"
#include "bench/Bench.h"
#include "engine/host/App.h"
#include "engine/host/WorkAhead.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Frame.h"
#include "playtest/Boot.h"

using namespace Playtest;

namespace {

using Timer = std::chrono::steady_clock;

/// The length of every frame, each measured when the next begins.
struct FrameClock {
    Timer::time_point frameStart = Timer::now();
    static constexpr double LongFrame = 100.;  ///< milliseconds
    double longest = 0.;
    int longFrames = 0;

    void Tick() {
        const Timer::time_point now = Timer::now();
        const std::chrono::duration<double, std::milli> length = now - std::exchange(frameStart, now);
        longest = std::max(longest, length.count());
        if (length.count() > LongFrame) ++longFrames;
    }
};

}  // namespace

BENCH(StartUp) {
    // In the window this runs beside the waits, which take no time here.
    Bench::Report("boot_work_ahead_ms", Bench::Milliseconds(WorkAhead::RunPlanned));

    FrameClock clock;
    Tester tester(60.f);
    tester.eachFrame = [&] { clock.Tick(); };
    Bench::Report("boot_work_ms", Bench::Milliseconds([&] {
                      StartGame();
                      Boot(tester);
                  }));
    Bench::Report("boot_longest_frame_ms", clock.longest);
    Bench::Report("boot_waiting_s", Time::realNow());
}

/// As in the window, drawn by the processor at 1280 x 720: the work ahead runs beside the frames, and every frame is
/// drawn to the end before the next begins.
BENCH(StartUpDrawn) {
    if (Graphics::isSoftwareDevice()) App::graphicsMemoryMb = 256;
    const std::jthread worker = WorkAhead::Start();
    Frame::AddSystem(Frame::Stage::Draw, Graphics::DrawFrame);

    FrameClock clock;
    Tester tester(60.f);
    tester.eachFrame = [&] {
        Graphics::WaitUntilDrawn();
        clock.Tick();
    };
    Bench::Report("boot_drawn_work_ms", Bench::Milliseconds([&] {
                      StartGame();
                      Boot(tester);
                      Graphics::WaitUntilDrawn();
                  }));
    clock.Tick();
    Bench::Report("boot_longest_drawn_frame_ms", clock.longest);
    Bench::Report("boot_drawn_frames_over_100ms", clock.longFrames);
}
