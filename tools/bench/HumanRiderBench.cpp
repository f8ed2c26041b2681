// Every level played through by the autopilot, once at its best and once with a person's limits, over many seeds. The
// game starts once a mode; each run goes on from there in a child process of its own, with its own seed, and as many
// run side by side as this process may have cores, the longest levels first so that the cores are not left idle at the
// end.

#include <sched.h>
#include <sys/mman.h>

#include "app/Application.h"
#include "bench/Bench.h"
#include "bench/Levels.h"
#include "data/catalogues/CatalogueTables.h"
#include "engine/host/App.h"
#include "engine/host/ChildProcess.h"
#include "engine/storage/Preferences.h"
#include "gameplay/missions/MissionResult.h"
#include "gameplay/missions/TimeChallengerMission.h"
#include "gameplay/run/GameplayController.h"
#include "kits/traffic/TrafficSystem.h"
#include "playtest/Boot.h"
#include "playtest/autopilot/Autopilot.h"

using namespace Playtest;

namespace {

/// Runs of each level by each rider. A run's traffic turns on single frames, so when anything shifts every run by a few
/// frames, a hard level's runs are as good as drawn afresh: between two such sets of runs a share p differs by about
/// sqrt(2 p (1 - p) / seeds), 4.1 points at one half over 300 seeds. Shifts of 3 and of 11 frames moved a person's
/// shares by 2.4 points rms and 5.3 at most. The autopilot at its best wins nearly every level whatever the traffic
/// does: over 100 seeds a shift of 3 frames left its shares as they were, and one of 11 moved them by 3 points at most.
/// Over 60 seeds that shift moved one by 4 runs, nearly 7 points.
constexpr int HumanSeeds = 300;
constexpr int PlainSeeds = 100;
constexpr float FramesPerSecond = 60.f;
constexpr float LongestRun = 900.f;  ///< seconds; bonus time can stretch a level far beyond its limit
constexpr int ChallengeGrowths[] = {0, 3, 8};

/// A level as one run plays it.
struct Trial {
    GameMode mode;
    int level = 0;     ///< index in its stage
    int growths = -1;  ///< of the time challenge's route
    Rider rider;
    int seed;
};

/// What a child hands back, in memory that it shares with this process.
struct Outcome {
    bool ended = false;
    bool won = false;
};

size_t CoresToUse() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    return sched_getaffinity(0, sizeof(cores), &cores) == 0 ? size_t(CPU_COUNT(&cores)) : 1;
}

/// Won is a result on the podium, as the result screen counts it. Runs in a copy of the started game.
bool Play(Tester& tester, const Trial& trial, size_t index, Outcome& outcome) {
    // Games that run side by side would write over each other's files.
    App::dataFolder /= fmt::format("run-{}", index);
    std::filesystem::create_directories(App::dataFolder);
    tester.seed = uint64_t(trial.seed);
    Random = RandomStream(uint64_t(trial.seed));
    // The traffic draws from a stream of its own, which the game seeded as it started.
    Scenes::FindComponent<Traffic::TrafficSystem>()->roads.random = RandomStream(Random.Bits());

    std::optional<MissionResult> result;
    GameStateManager::OnGameStateChanged.Subscribe(Owner::Process(), [&](GameState state, GameState, Payload data) {
        if (state != GameState::Complete && state != GameState::GameOver) return;
        const auto* record = std::any_cast<MissionResult>(&data);
        result = state == GameState::Complete && record ? *record : MissionResult{.rank = 99};
    });
    if (trial.growths >= 0) {
        Preferences::SetInt(TimeChallengerMission::levelCompleteCountKey, trial.growths);
        // The route is drawn from where the bike stands, which is the challenge's point in the city.
        GameplayController::GoGameModePoint(GameMode::TimeChallenge);
        tester.RunFrame();
    }
    const auto& levels = DataManager::StageDatas->GetStage(trial.mode)->levels;
    Bench::StartLevel(tester, trial.mode, levels.at(size_t(trial.level)));

    tester.eachFrame = [pilot = std::make_shared<Autopilot>(trial.rider, uint64_t(trial.seed))] { pilot->Ride(); };
    if (!tester.WaitUntil([&] { return result.has_value(); }, LongestRun)) return false;
    outcome = {.ended = true, .won = result->isOnPodium()};
    return true;
}

int SeedsOf(Rider rider) {
    return rider == Rider::Human ? HumanSeeds : PlainSeeds;
}

/// Plays every trial and gives the share of each group that was won, in percent. A group is the trials of one level by
/// one rider, which follow each other; the later levels take longer, so the trials start from the last.
std::vector<double> WinRates(const std::vector<Trial>& trials) {
    auto* outcomes = static_cast<Outcome*>(
        mmap(nullptr, sizeof(Outcome) * trials.size(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    std::fill_n(outcomes, trials.size(), Outcome{});
    // Starting the game costs more than most runs, and it is the same for every seed.
    Tester tester(FramesPerSecond);
    StartGame();
    Boot(tester);
    const size_t last = trials.size() - 1;
    const auto ended = RunInChildProcesses(trials.size(), CoresToUse(), [&](size_t i) {
        return Play(tester, trials[last - i], last - i, outcomes[last - i]);
    });
    std::vector<std::pair<int, int>> wins;  // and runs
    for (size_t i = 0; i < trials.size(); ++i) {
        if (!ended[last - i] || !outcomes[i].ended)
            fmt::print(stderr, "A run of {} level {} with seed {} did not end\n", trials[i].mode, trials[i].level + 1,
                       trials[i].seed);
        if (trials[i].seed == 1) wins.emplace_back(0, 0);
        wins.back().first += outcomes[i].won ? 1 : 0;
        ++wins.back().second;
    }
    munmap(outcomes, sizeof(Outcome) * trials.size());
    std::vector<double> rates;
    for (const auto [won, runs] : wins) rates.push_back(100. * won / runs);
    return rates;
}

void MeasureStage(GameMode mode) {
    // No game has loaded its data in this process.
    const auto stage = LoadCatalogues().stageDatas->GetStage(mode);
    const auto& levels = stage->levels;
    std::vector<Trial> trials;
    std::vector<std::string> names;
    const auto add = [&](std::string name, int level, int growths) {
        for (const Rider rider : {Rider::Human, Rider::Plain}) {
            names.push_back(fmt::format("{}_{}_wins_percent", name, rider == Rider::Human ? "human" : "plain"));
            for (int seed = 1; seed <= SeedsOf(rider); ++seed) trials.push_back({mode, level, growths, rider, seed});
        }
    };
    if (mode == GameMode::TimeChallenge) {
        for (const int growths : ChallengeGrowths) add(fmt::format("time_challenge_{}", growths), 0, growths);
    } else {
        for (size_t level = 0; level < levels.size(); ++level) add(levels[level]->id, int(level), -1);
    }
    const std::vector<double> rates = WinRates(trials);
    Bench::Report(fmt::format("{}_seeds", stage->id), HumanSeeds);
    Bench::Report(fmt::format("{}_plain_seeds", stage->id), PlainSeeds);
    for (size_t i = 0; i < names.size(); ++i) Bench::Report(names[i], rates[i]);
}

template <GameMode Mode>
void MeasureMode() {
    MeasureStage(Mode);
}

/// One measurement a mode, so that `bench HumanRider` runs them all and `bench HumanRiderStunt` one.
const bool registered = Bench::Add("HumanRiderRacing", MeasureMode<GameMode::Racing>) &&
                        Bench::Add("HumanRiderMegaramp", MeasureMode<GameMode::Megaramp>) &&
                        Bench::Add("HumanRiderStunt", MeasureMode<GameMode::Stunt>) &&
                        Bench::Add("HumanRiderJumpCrash", MeasureMode<GameMode::JumpCrash>) &&
                        Bench::Add("HumanRiderDelivery", MeasureMode<GameMode::Grab>) &&
                        Bench::Add("HumanRiderTimeChallenge", MeasureMode<GameMode::TimeChallenge>);

}  // namespace
