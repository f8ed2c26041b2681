/*
 * Prepares the window, the sound device and the facts in `App`, then drives the game. Each turn of
 * the loop pumps events, measures the time since the turn before, runs and presents a frame, and
 * sleeps off what is left of its time. `Open` has to come before `Run`, which presents to its
 * window. A quit request is looked at only between turns, so the turn in hand is still completed.
 */
#include "engine/host/Host.h"

#include <SDL.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/base/InputError.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/host/App.h"
#include "engine/host/EventPump.h"
#include "engine/host/Window.h"
#include "engine/host/WorkAhead.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Frame.h"

namespace Engine::Host {
namespace {

using Timer = std::chrono::steady_clock;

/// A processor that draws in place of a graphics card counts as the weakest of devices.
constexpr int SoftwareDeviceMemoryMb = 256;
constexpr int FallbackFrameRate = 60;  ///< where nothing else sets the pace
constexpr auto BackgroundNap = std::chrono::milliseconds(50);

// Gives 0 for no limit, when the wait for the display in `Window::Present` is enough.
int FrameRateLimit(bool displayPaces) {
    if (App::targetFrameRate > 0) return App::targetFrameRate;
    return displayPaces ? 0 : FallbackFrameRate;
}

/// Aims a little early, so that a display of the same rate keeps the last word and no refresh is missed.
void KeepFrameRate(Timer::time_point frameStart, bool displayPaces) {
    const int limit = FrameRateLimit(displayPaces);
    if (limit == 0) return;
    // For a limit of 60 this is 16.7 ms, or 15.8 ms where the display also paces, which leaves the
    // rest of the wait to the swap.
    const std::chrono::duration<double> length((displayPaces ? 0.95 : 1.0) / limit);
    std::this_thread::sleep_until(frameStart + length);
}

}  // namespace

int Main(int argc, char** argv, const std::function<int(const std::vector<std::string>&)>& program) {
    try {
        return program({argv + 1, argv + argc});
    } catch (const InputError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

void Open(const std::string& title, Window::Sizing sizing) {
    Window::Open(title, int(App::screenSize.x), int(App::screenSize.y), sizing);
    Audio::OpenDevice();
    // The window may differ from the size asked for, by fitting the display or by pixel density,
    // so the real size replaces the wish.
    App::screenSize = Window::pixelSize();
    App::systemMemoryMb = SDL_GetSystemRAM();
    if (Graphics::isSoftwareDevice()) App::graphicsMemoryMb = SoftwareDeviceMemoryMb;
    App::urlOpener = [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    };
    Random = RandomStream(std::random_device{}());
}

void Run() {
    // Being a `jthread`, it is asked to stop and joined when `Run` is left, by an exception too.
    const std::jthread worker = WorkAhead::Start();
    EventPump events;
    const bool displayPaces = Window::SetVerticalSync(true);
    Frame::AddSystem(Frame::Stage::Draw, Graphics::DrawFrame);

    Timer::time_point last = Timer::now();
    while (!App::quitRequested()) {
        events.Pump();
        const Timer::time_point now = Timer::now();
        // `last` also moves on in background turns, so the first frame after a return is about one
        // nap long, not as long as the whole absence.
        const std::chrono::duration<float> length = now - std::exchange(last, now);
        if (events.inBackground()) {
            std::this_thread::sleep_for(BackgroundNap);
            continue;
        }
        App::screenSize = Window::pixelSize();
        Frame::Run(length.count());
        Window::Present();
        KeepFrameRate(now, displayPaces);
    }
    App::NotifyQuit();
    Audio::Close();
}

}  // namespace Engine::Host
