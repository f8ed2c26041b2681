/*
 * Rides the race levels on the autopilot and watches what they do to the city around them. The
 * parameterised test takes one level through the player's lap and then waits for the rivals. The
 * kerb test keeps the race line as points of its own and counts the cars beside it during the
 * race, after a restart and once the mission is skipped.
 */
#include "bike/stats/PathStatsComponent.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "core/device/QualityManager.h"
#include "gameplay/points/MissionDataComponent.h"
#include "gameplay/points/MissionPoints.h"
#include "gameplay/racing/AIPath.h"
#include "gameplay/racing/RacingManager.h"
#include "support/Levels.h"

namespace Testing {
namespace {

class RaceLevel : public testing::TestWithParam<std::string> {};

TEST_P(RaceLevel, TheStarterBikeReachesThePodiumAndTheRivalsComeHome) {
    GameplayController& run = LoadRide();
    QualityManager::SetQuality(Quality::Ultra);
    Begin(FindLevel(GetParam()));
    const std::vector<Ref<ICharacterController>>& racers = run.racingManager->controllers;
    ASSERT_EQ(racers.size(), 9u);

    // The race would end for the rivals too when the player finishes.
    const auto finish = run.currentMissionObject->GetComponentInChildren<MissionSummeryPoint>(Search::IncludeInactive);
    finish->delayTime = 1000.f;
    EXPECT_FALSE(finish->object().activeInHierarchy());

    ASSERT_TRUE(RideUntil([] { return PlayersBike().pathStats->IsCompleteLap(); }));
    EXPECT_TRUE(finish->object().activeInHierarchy()) << "a checkpoint was missed";
    EXPECT_LT(Distance(finish->transform().position(), PlayersBike().mTransform().position()), 12.f);
    EXPECT_LE(PlayersBike().vehicleStats->missionStats.order(), 2);

    PlayersBike().setState(CharacterState::Stop);
    const auto isHome = [](const auto& racer) { return racer->vehicleStats->missionStats.stopTrack; };
    // Nine racers less the player leave eight. The count has to be exactly 8 at some moment within
    // the 45 seconds.
    EXPECT_TRUE(RunUntil([&] { return std::ranges::count_if(racers, isHome) == 8; }, 45.f));
}

/// Points a metre apart.
std::vector<Vec3> LineOf(const AIPath& path) {
    std::vector<Vec3> points;
    for (float along = 0.f; along < path.pathLength; along += 1.f) points.push_back(path.GetPoint(along, 0.f).position);
    return points;
}

/// The parked cars that are shown beside a line.
int ParkedBeside(std::span<const Vec3> line) {
    // With points a metre apart, the nearest one on a straight stretch is at most 0.5 m further
    // along than the car. A car 3.9 m to the side is thus measured at √(3.9² + 0.5²) ≈ 3.93 and
    // still counts.
    const auto isBeside = [&](const Transform* car) {
        return car->object().activeInHierarchy() && std::ranges::any_of(line, [&](Vec3 point) {
                   return Distance(Flat(point), Flat(car->position())) < 4.f;
               });
    };
    return int(std::ranges::count_if(Scenes::FindObject("Parked cars")->transform().children(), isBeside));
}

TEST(RaceLevels, ClearTheKerbsOfParkedCarsForTheRaceOnly) {
    GameplayController& run = LoadRide();
    Begin(FindLevel("racing_3"));
    // Copied out as plain points, because the path belongs to a mission object that the restart
    // and the skip below replace or remove.
    const std::vector<Vec3> line = LineOf(*run.currentMissionObject->path);
    EXPECT_EQ(ParkedBeside(line), 0);

    // The level is built again before the old one goes.
    GameStateManager::Restart();
    ASSERT_TRUE(Reaches(GameState::Play));
    EXPECT_EQ(ParkedBeside(line), 0);

    run.SkipMission();
    RunFrames(2);
    // Cars that come back here also prove that the zeros above meant cleared kerbs and not a
    // street without cars.
    EXPECT_GE(ParkedBeside(line), 3);
}

INSTANTIATE_TEST_SUITE_P(Every, RaceLevel, testing::Values("racing_1", "racing_2", "racing_3"),
                         [](const auto& row) { return row.param; });

}  // namespace
}  // namespace Testing
