// Races in the whole game, on the highest tier: eight rivals and full traffic, with the autopilot in the saddle.

#include <sys/resource.h>

#include <ctime>
#include <numeric>

#include "app/Application.h"
#include "bench/Bench.h"
#include "bench/Levels.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "core/device/QualityManager.h"
#include "data/DataManager.h"
#include "gameplay/points/MissionDataComponent.h"
#include "gameplay/points/MissionPoints.h"
#include "gameplay/racing/RacingManager.h"
#include "gameplay/run/GameplayController.h"
#include "playtest/Boot.h"
#include "playtest/autopilot/Autopilot.h"

using namespace Playtest;

namespace {

constexpr float FramesPerSecond = 60.f;
constexpr int Seeds = 10;

/// The time that this thread has had a core, which leaves out its waits on a busy machine.
double CoreMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // 2 s and 500'000 ns make 2000.5 ms.
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

bool IsRacing() {
    return GameStateManager::CurrentState() == GameState::Play;
}

void StartRace(Tester& tester, std::shared_ptr<StageLevel> level) {
    QualityManager::SetQuality(Quality::Ultra);
    Bench::StartLevel(tester, GameMode::Racing, std::move(level));
}

// Reads the loaded stage data, so both measurements call it after `Boot`.
const ListOf<StageLevel>& RaceLevels() {
    return DataManager::StageDatas->GetStage(GameMode::Racing)->levels;
}

// Sums over all the seeds of one level.
struct Tally {
    int started = 0, finished = 0, crashes = 0;
};

/// Runs the race until every rival is home or its time is all but up. The player's finish is taken away, as it would
/// end the race for everyone.
void CountRivals(Tester& tester, float timeLimit, Tally& tally) {
    const GameplayController& run = *GameplayController::instance;
    // Inactive objects are searched too, so a finish that is not switched on yet is found as well.
    Destroy(run.currentMissionObject->GetComponentInChildren<MissionSummeryPoint>(Search::IncludeInactive));

    std::vector<Ref<VehicleStatsComponent>> rivals;
    for (const auto& racer : run.racingManager->controllers)
        if (!racer->vehicleStats->isPlayer) rivals.push_back(racer->vehicleStats);
    std::vector<bool> wasDown(rivals.size());
    int home = 0;
    // This condition also does the counting, so what the tally holds depends on it being asked
    // again and again during the wait.
    const auto allHome = [&] {
        if (!IsRacing()) throw Failure("the race ended early");
        // Counted from zero at each look, so a rival that is home is not added twice.
        home = 0;
        for (size_t i = 0; i < rivals.size(); ++i) {
            home += rivals[i]->missionStats.stopTrack;
            // A crash counts only when the flag turns on, and only before the rival is home: down,
            // down, up, down over four looks adds 2.
            tally.crashes += rivals[i]->isCrash && !wasDown[i] && !rivals[i]->missionStats.stopTrack;
            wasDown[i] = rivals[i]->isCrash;
        }
        return home == int(rivals.size());
    };
    // Running out of time is a normal end here, so the result is dropped. The second kept back
    // ends the wait before the race does, as `allHome` throws once the game leaves `Play`; a limit
    // of 90 waits 89.
    std::ignore = tester.WaitUntil(allHome, timeLimit - 1.f);
    tally.started += int(rivals.size());
    tally.finished += home;
}

}  // namespace

BENCH(RaceSpeed) {
    Tester tester(FramesPerSecond);
    StartGame();
    Boot(tester);
    StartRace(tester, RaceLevels().back());

    Autopilot pilot;
    std::vector<double> frames;
    while (IsRacing()) {
        // The pilot acts before the clock is read, so its own work is not in the frame times.
        pilot.Ride();
        const double start = CoreMilliseconds();
        tester.RunFrame();
        frames.push_back(CoreMilliseconds() - start);
    }
    // `StartRace` returns only in `Play`, so the loop above has run at least once and the list is
    // not empty.
    const double mean = std::reduce(frames.begin(), frames.end()) / double(frames.size());
    std::ranges::sort(frames);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

    // A frame stands for 1000 / 60 = 16.67 ms of play, so a mean of 4 ms gives a factor of about
    // 4.17.
    Bench::Report("race_realtime_factor", 1000. / FramesPerSecond / mean);
    // Needs the sorted list. With 1000 frames this is index 990, and the rounding down keeps it
    // below the size.
    Bench::Report("race_frame_p99_ms", frames[frames.size() * 99 / 100]);
    // Linux gives the peak in kilobytes. It covers the whole process, the boot included.
    Bench::Report("peak_rss_mb", double(usage.ru_maxrss) / 1024.);
}

BENCH(Rivals) {
    Tester tester(FramesPerSecond);
    StartGame();
    Boot(tester);
    tester.eachFrame = [pilot = std::make_shared<Autopilot>()] { pilot->Ride(); };
    for (const auto& level : RaceLevels()) {
        Tally tally;
        for (int seed = 1; seed <= Seeds; ++seed) {
            // Set before the start, so that whatever the start draws from `Random` follows from
            // the seed too.
            Random = RandomStream(seed);
            StartRace(tester, level);
            CountRivals(tester, level->timeOut, tally);
        }
        // With eight rivals and ten seeds 80 have started; 76 at home give 95.
        Bench::Report(level->id + "_rivals_home_percent", 100. * tally.finished / tally.started);
        Bench::Report(level->id + "_crashes_per_rival", double(tally.crashes) / tally.started);
    }
}
