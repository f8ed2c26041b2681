#include "Bench.h"
#include "content/city/CityTraffic.h"
#include "engine/scene/Frame.h"
#include "kits/traffic/TrafficSystem.h"

using namespace Content;

/// The parked cars and the most moving ones that any tier has, with nothing else in the scene.
BENCH(Traffic) {
    constexpr int frames = 3600;
    Scenes::Register("Streets", BuildTraffic);
    Scenes::LoadNow(Scenes::registeredCount() - 1, LoadMode::Single);
    Traffic::TrafficSystem& system = *Scenes::FindComponent<Traffic::TrafficSystem>();
    system.capSource = [] { return 60; };
    system.SetPlayer(system.transform());
    system.LoadCars();
    system.StartTraffic();

    const auto run = [] {
        for (int i = 0; i < frames; ++i) Frame::Run(1.f / 60.f);
    };
    run();
    Bench::Report("traffic_frame_ms", Bench::Milliseconds(run) / frames);
}
