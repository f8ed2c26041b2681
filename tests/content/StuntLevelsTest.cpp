/*
 * Rides the stunt levels twice, first idle under a shortened time limit and then on the autopilot
 * under the real one. A listener on the state changes keeps the last MissionResult, from which the
 * rank and the reward are read. The last test leaves the course on purpose to see the bike brought
 * back.
 */
#include "bike/stats/VehicleStatsComponent.h"
#include "data/DataManager.h"
#include "gameplay/missions/MissionResult.h"
#include "gameplay/objects/ContactObject.h"
#include "gameplay/points/MissionDataComponent.h"
#include "support/Levels.h"

namespace Testing {
namespace {

class StuntLevel : public testing::TestWithParam<std::string> {};

TEST_P(StuntLevel, IsLostByIdlingAndWonOnTheStarterBike) {
    LoadRide();
    const auto level = FindLevel(GetParam());
    std::optional<MissionResult> result;
    GameStateManager::OnGameStateChanged.Subscribe(Owner::Process(), [&](GameState, GameState, Payload data) {
        if (const auto* ended = std::any_cast<MissionResult>(&data)) result = *ended;
    });

    // A bike that has not crept in three seconds would not get anywhere in the whole time limit either.
    const float timeLimit = std::exchange(level->timeOut, 3.f);
    Begin(level);
    const Vec3 start = PlayersBike().mTransform().position();
    ASSERT_TRUE(Reaches(GameState::GameOver));
    EXPECT_LT(Distance(PlayersBike().mTransform().position(), start), 0.02f);

    // The level object is used again for the second ride, so the real limit has to be back before
    // Begin.
    level->timeOut = timeLimit;
    Begin(level);
    ASSERT_EQ(PlayersBike().vehicleStats->id, "sparrow");
    RideUntil([] { return false; });
    ASSERT_TRUE(Reaches(GameState::Complete)) << result->ToString();
    EXPECT_EQ(result->rank, 0);
    EXPECT_GT(result->reward, 0);
    // The listener writes to a local variable of this test and must not outlive it.
    GameStateManager::OnGameStateChanged.Unsubscribe(Owner::Process());
}

INSTANTIATE_TEST_SUITE_P(Every, StuntLevel,
                         testing::Values("megaramp_1", "megaramp_2", "megaramp_3", "stunt_1", "stunt_2", "stunt_3",
                                         "jumpcrash_1", "jumpcrash_2", "jumpcrash_3"),
                         [](const auto& row) { return row.param; });

TEST(StuntLevels, AFallReturnsTheBikeToTheLastCheckpoint) {
    GameplayController& run = LoadRide();
    Begin(FindLevel("stunt_2"));
    const Vec3 gate = run.currentMissionObject->GetComponentInChildren<CheckPoint>()->transform().position();
    const auto distance = [&] { return Distance(PlayersBike().mTransform().position(), gate); };
    ASSERT_TRUE(RideUntil([&] { return distance() < 3.f; }));
    // The bike has to pass the checkpoint and get well away, so that being close to it again can
    // only come from a return.
    ASSERT_TRUE(RideUntil([&] { return distance() > 20.f; }));

    // Puts the bike 25 · √2 ≈ 35 m from the gate, off the course.
    PlayersBike().SetPosition(gate + Vec3{25.f, 0.f, 25.f}, {});
    EXPECT_TRUE(RunUntil([&] { return distance() < 1.f; }, 3.f));
}

}  // namespace
}  // namespace Testing
