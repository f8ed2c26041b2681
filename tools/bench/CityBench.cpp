// Free ride in the whole game: what the city costs to load, and to draw with its traffic, props and HUD.

#include "app/Application.h"
#include "bench/Bench.h"
#include "content/city/City.h"
#include "content/scenes/Scenes.h"
#include "core/device/QualityManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "gameplay/run/GameplayController.h"
#include "playtest/Boot.h"
#include "playtest/Probes.h"
#include "playtest/autopilot/Autopilot.h"

using namespace Playtest;

namespace {

void StartFreeRide(Tester& tester, Quality quality) {
    StartGame();
    Boot(tester);
    QualityManager::SetQuality(quality);
    GameplayController::instance->autoRequestTypies.clear();
}

/// Gives the traffic and the camera time to follow.
void Visit(Tester& tester, const City::Place& place) {
    PlayersBike().Repair();
    PlayersBike().SetPosition(place.position, place.rotation());
    tester.Wait(1.5f);
}

}  // namespace

BENCH(CityLoad) {
    Scenes::Register("City alone", BuildCity);
    Tester tester(30.f);
    Bench::Report("city_load_ms", Bench::Milliseconds([&] {
                      Scenes::LoadNow(Scenes::registeredCount() - 1, LoadMode::Single);
                      tester.RunFrame();
                  }));
}

/// Up and down every street. What is drawn does not depend on the picture's size, so a small one saves time.
BENCH(CityUltra) {
    Tester tester(30.f);
    StartFreeRide(tester, Quality::Ultra);
    Graphics::Capture();
    const int overlayCalls = Graphics::statistics().overlayDrawCalls;
    DrawStatistics worst;
    for (const City::Place& place : City::SafePoints()) {
        for (const float turn : {0.f, 180.f}) {
            Visit(tester, {place.position, place.yaw + turn});
            Graphics::Capture(*Camera::main(), 128, 72);
            worst.drawCalls = std::max(worst.drawCalls, Graphics::statistics().drawCalls);
            worst.triangles = std::max(worst.triangles, Graphics::statistics().triangles);
        }
    }
    Bench::Report("draw_calls_ultra", worst.drawCalls + overlayCalls);
    Bench::Report("draw_calls_ultra_of_hud", overlayCalls);
    Bench::Report("triangles_ultra", worst.triangles);
}

namespace {

/// Frames while the autopilot rides from the start through the towers, drawn whole at 1280 x 720 or not at all.
void Ride(Quality quality, bool draws, std::string_view firstName, std::string_view name) {
    constexpr int WarmUpFrames = 30;
    constexpr int Frames = 450;
    Tester tester(30.f);
    StartFreeRide(tester, quality);
    Autopilot pilot;
    const auto ride = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            pilot.Ride();
            tester.RunFrame();
            if (!draws) continue;
            Graphics::DrawFrame();
            Graphics::WaitUntilDrawn();
        }
    };
    const double first = Bench::Milliseconds([&] { ride(1); });
    if (!firstName.empty()) Bench::Report(firstName, first);
    ride(WarmUpFrames);
    const double milliseconds = Bench::Milliseconds([&] { ride(Frames); });
    Bench::Report(name, draws ? Frames * 1000. / milliseconds : milliseconds / Frames);
}

}  // namespace

BENCH(CityLow) {
    Ride(Quality::Low, true, "first_picture_ms", "draw_fps_low");
}

BENCH(CityMedium) {
    Ride(Quality::Normal, true, {}, "draw_fps_medium");
}

/// The game's own work in a frame of riding, without the drawing.
BENCH(CityRide) {
    Ride(Quality::Low, false, {}, "ride_frame_ms");
}
