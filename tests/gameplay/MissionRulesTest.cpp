/*
 * Tests the rules by which missions count, end, rank and pay, mostly without riding. The fixture
 * registers a mission with the bike's controller and collects the results it announces, while the
 * tests set clocks, counts and stunt times directly. Later tests build a small chain of map
 * points, or load the city's map, to see how a time challenge picks its route and pays for it.
 * Clocks need both the Play state and running frames, whereas counts and results take effect in
 * the call itself.
 */
#include <set>

#include "bike/stats/VehicleStatsComponent.h"
#include "content/levels/LevelKit.h"
#include "engine/storage/Preferences.h"
#include "gameplay/missions/JumpCrashMission.h"
#include "gameplay/missions/MiniMission.h"
#include "gameplay/missions/MissionController.h"
#include "gameplay/missions/TimeChallengerMission.h"
#include "gameplay/points/MapPointContainer.h"
#include "support/SavedGame.h"
#include "support/Yard.h"

namespace Testing {
namespace {

using enum MissionStatus;

struct Missions : ::testing::Test {
    Missions() {
        LoadSavedGame();
        // A fixed level reward lets the tests state payouts as plain numbers.
        DataManager::GameConfig->setRewardLevel(500);
        Spawn<GameStateManager>();
        bike = SpawnBike().GetComponent<ICharacterController>();
        bike->Init(true);
        registry().missionResult.Subscribe(bike, [this](MissionResult result) { results.push_back(result); });
        GameStateManager::Play();
    }

    MissionController& registry() { return *bike->missionController; }

    // Extra arguments go between the time limit and the title, which is where JumpCrashMission
    // takes its MissionData.
    template <class T = TimeLimitedMission>
    std::shared_ptr<T> Start(MissionType type, float limit, auto... more) {
        auto mission = std::make_shared<T>(type, bike, limit, more..., "Title");
        registry().RegisterMission(mission, true);
        return mission;
    }

    Ref<ICharacterController> bike;
    std::vector<MissionResult> results;
};

// Places count from 0, so place 3 is the first one off the podium and gets 100 of the 500, as a
// failure does. The last case has 90 seconds left on a 60 second limit: the time used would be
// negative, and the bonus stays at 0.
TEST_F(Missions, OnlyACompletedPodiumPaysInFullAndTheBonusIsForTimeUsed) {
    const struct {
        MissionStatus status;
        int order;
        float timeLeft;
        int reward, bonus;
    } cases[] = {{Completed, 1, 20.f, 500, 50},
                 {Completed, 3, 20.f, 100, 0},
                 {Failure, 0, 0.f, 100, 0},
                 {Completed, 0, 90.f, 500, 0}};
    for (const auto& each : cases) {
        const auto race = Start(MissionType::Racing, 60.f);
        race->missionTimeout = each.timeLeft;
        bike->vehicleStats->missionStats.setOrder(each.order);
        registry().SetMissionResult(MissionType::Racing, each.status);
        EXPECT_EQ(results.back().reward, each.reward);
        EXPECT_EQ(results.back().bonus, each.bonus);
    }
}

TEST_F(Missions, TheClockRunsOnlyInPlayAndAMissionClosesOnce) {
    const auto mission = Start(MissionType::Grab, 1.f);
    mission->AddTarget({.target = 1.f});
    GameStateManager::Ready();
    // Twice the limit passes outside Play and must not touch the clock.
    RunFor(2.f);
    EXPECT_EQ(mission->missionTimeout, 1.f);

    GameStateManager::Play();
    ASSERT_TRUE(RunUntil([&] { return mission->IsFisnish(); }, 1.1f));
    // The mission has already failed but its result is kept: neither reaching the target late nor
    // a second verdict may announce another one. Two frames later the controller refuses the call
    // outright.
    registry().CollectMissonValue(MissionType::Grab, 0, 1, false, true);
    registry().SetMissionResult(MissionType::Grab, Completed);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].status, Failure);
    RunFrames(2);
    EXPECT_FALSE(registry().SetMissionResult(MissionType::Grab, Completed));
}

// Against a target of 10, reaching it gives rank 0, 9 hits give 1, 8 down to 5 give 2, and 4 give
// 99. The mission was given data for one target, so the 5 added at index 1 must change neither
// rank nor finish.
TEST_F(Missions, JumpAndCrashRanksByHowNearTheCountCame) {
    for (const auto& [hits, rank] : {std::pair{11, 0}, {9, 1}, {8, 2}, {5, 2}, {4, 99}}) {
        const auto mission = Start<JumpCrashMission>(MissionType::JumpCrash, 60.f, MissionData{.target = 10});
        mission->SetTargetValue(0, hits, true);
        mission->AddTargetValue(1, 5, true);
        EXPECT_EQ(mission->GetRank(), rank) << hits;
        EXPECT_EQ(mission->IsFisnish(), hits >= 10);
    }
}

TEST_F(Missions, AStuntPaysForItsWholeLengthOnceItHasLastedLongEnough) {
    const auto drift = std::make_shared<DriftMission>(MissionType::DriftTime, bike, 50.f);
    std::vector<std::string> reported;
    drift->OnGetResult.Subscribe(bike, [&](MiniMissionResult result) { reported.push_back(result.ToString()); });
    const auto drive = [&](std::initializer_list<float> times) {
        for (const float time : times) {
            bike->vehicleStats->driftTime = time;
            drift->MissionUpdate();
        }
    };
    // A zero ends a stunt. The first ends at 0.5 and is too short to report. The second pays for
    // all of its 1.19 seconds: 50 times 1.19 is 59.5, cut to 59. The extra zero reports nothing,
    // and Reset discards the 2 seconds still open.
    drive({0.3f, 0.5f, 0.f, 0.6f, 1.19f, 0.f, 0.f, 2.f});
    drift->Reset();
    drive({0.f});
    EXPECT_THAT(reported, ::testing::ElementsAre(
                              "[MINIMISSION] DriftTime | result: Completed | missionValue: 1.19S | reward: 59"));
    EXPECT_EQ(drift->secsionId, 1'000'002);
}

/// Points 100 m apart along +z from the origin, each 6 m above the one before, joined by roads of 140 m.
void BuildClimb(SceneObject& root, int points) {
    MakeLevel(root, GameMode::TimeChallenge, {}, {});
    root.AddChild("Checkpoint").AddComponent<MissionCollectPoint>();
    auto& graph = root.AddComponent<MapPointContainer>();
    for (int i = 0; i < points; ++i) {
        graph.points.push_back({i, root.AddChild("Point", Vec3{0.f, 6.f, 100.f} * float(i)).transform()});
        // Links lead only from a point to the next one, so the last has none and a route ends
        // there.
        if (i > 0)
            graph.points[i - 1].connectors = {
                {graph.points[i - 1].point, graph.points[i].point, 140.f, Axis::Forward, Axis::Forward}};
    }
}

TEST_F(Missions, ATimeChallengePaysEachLegAtItsStartAndASlowFinishRaisesTheLevel) {
    bike->SetPosition({0.f, 0.f, -100.f}, {});
    const auto mission = Start<TimeChallengerMission>(MissionType::TimeChallenge, 100.f);
    mission->levelTemplate = Template("Climb", [](SceneObject& root) { BuildClimb(root, 3); });
    ASSERT_TRUE(mission->CreateInstance({}));
    // The first point is at the origin, and the player is placed 3 m behind it on the side the
    // route comes from.
    EXPECT_EQ(mission->missionData->playerSpot->position(), Vec3(0.f, 0.f, -3.f));

    mission->missionTimeout = 24.f;
    // Each of the two legs adds 13 seconds as it begins: 24, 37, 50. The third point has no leg
    // ahead, so it adds nothing and finishes the mission.
    for (const float expected : {37.f, 50.f, 50.f}) {
        mission->AddTargetValue(0, 1, true);
        EXPECT_EQ(mission->missionTimeout, expected);
    }
    EXPECT_EQ(results.at(0).rank, 2);
    EXPECT_EQ(Preferences::GetInt("COLLECTIONPOINTMISSION"), 1);
}

// A single point has no link to follow, and CreateInstance reports that by returning false.
TEST_F(Missions, ATimeChallengeWithoutARouteMakesNoLevel) {
    const auto mission = Start<TimeChallengerMission>(MissionType::TimeChallenge, 100.f);
    mission->levelTemplate = Template("Lone point", [](SceneObject& root) { BuildClimb(root, 1); });
    EXPECT_FALSE(mission->CreateInstance({}));
}

// Each row gives a level, the least distance to the start and the least length of the longest
// route. At level 0 the start lies 50 to 100 m from the rider and the longest route measures 600
// to 740 m.
TEST(ChallengeRoutes, InTheCityStartFurtherOutAndGrowWithTheLevel) {
    auto& graph = *Resources::LoadTemplate("time_challenge").Build().GetComponentInChildren<MapPointContainer>();
    const Vec3 rider{40.f, 0.f, -448.f};
    for (const auto& [level, nearest, length] : {std::tuple{0, 50.f, 600.f}, {3, 500.f, 880.f}, {20, 900.f, 2000.f}}) {
        // A route may also end early, in a dead end.
        float longest = 0.f;
        // Draws differ from one another, so every one is checked for its start and for repeated
        // points, but only the longest of the twenty for its length.
        for (int draw = 0; draw < 20; ++draw) {
            graph.CreatePartFromPosition(rider, level);
            const auto& route = graph.pathPoints;
            EXPECT_NEAR(Distance(route.at(0).position(), rider), nearest + 50.f, 50.f);
            float total = 0.f;
            std::set<int> visited{route[0].index};
            for (size_t i = 1; i < route.size(); ++i) {
                EXPECT_TRUE(visited.insert(route[i].index).second);
                total += route[i - 1].ConnectorTo(route[i])->distance;
            }
            longest = std::max(longest, total);
        }
        EXPECT_NEAR(longest, length + 70.f, 70.f);
    }
}

TEST(ChallengeRoutes, StartAtTheNearestPointWhenNoRingHoldsOne) {
    SceneObject& root = SceneObject::Create("Level");
    BuildClimb(root, 3);
    auto& graph = *root.GetComponent<MapPointContainer>();
    graph.CreatePartFromPosition({0.f, 0.f, -5000.f}, 0);
    // Links only lead forward, so a route of all three points must have begun at the first, the
    // nearest to the rider.
    EXPECT_EQ(graph.pathPoints.size(), 3u);
    // Only the second point is in the last ring, and it is too high until level 12.
    graph.CreatePartFromPosition({0.f, 0.f, 1090.f}, 0);
    // From z = 1090 the points are roughly 1090, 990 and 890 m away. The route begins at the
    // second, although the third is nearer.
    EXPECT_EQ(graph.pathPoints.at(0).index, 1);
}

}  // namespace
}  // namespace Testing
