/*
 * Plays the street missions twice over, once standing still until the time is up and once on the
 * autopilot. The idle half reads the mission's progress before it forces the timeout, and the
 * winning half goes through IsWonInThreeTries.
 */
#include "engine/storage/Preferences.h"
#include "gameplay/missions/TimeChallengerMission.h"
#include "support/Levels.h"

namespace Testing {
namespace {

/// The traffic differs from run to run, and may cost the autopilot one.
bool IsWonInThreeTries(const std::shared_ptr<StageLevel>& level) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        Begin(level);
        // The condition never holds, so the ride goes on until RideUntil ends it by itself, and
        // the state below tells how it went.
        RideUntil([] { return false; });
        if (GameStateManager::CurrentState() == GameState::WaitComplete) return Reaches(GameState::Complete);
    }
    return false;
}

class StreetMission : public testing::TestWithParam<std::string> {};

TEST_P(StreetMission, IsLostByIdlingAndWonOnTheStarterBike) {
    // The longest routes: the journey rides the shortest.
    Preferences::SetInt(TimeChallengerMission::levelCompleteCountKey, 15);
    GameplayController& run = LoadRide();
    const auto level = FindLevel(GetParam());

    Begin(level);
    RunFor(3.f);
    const MissionTarget progress = run.currentMission->targets.at(0);
    // A time challenge starts with its count at 1, the deliveries at 0. Neither may reach the
    // target by idling.
    EXPECT_EQ(progress.value, level->mode == GameMode::TimeChallenge ? 1.f : 0.f);
    EXPECT_LT(progress.value, progress.target);
    run.currentMission->missionTimeout = 0.f;
    ASSERT_TRUE(Reaches(GameState::GameOver));

    ASSERT_EQ(PlayersBike().vehicleStats->id, "sparrow");
    EXPECT_TRUE(IsWonInThreeTries(level));
}

INSTANTIATE_TEST_SUITE_P(Every, StreetMission,
                         testing::Values("delivery_1", "delivery_2", "delivery_3", "time_challenge"),
                         [](const auto& row) { return row.param; });

}  // namespace
}  // namespace Testing
