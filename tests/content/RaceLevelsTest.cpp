#include "bike/stats/PathStatsComponent.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "core/device/QualityManager.h"
#include "gameplay/points/MissionDataComponent.h"
#include "gameplay/points/MissionPoints.h"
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
    EXPECT_TRUE(RunUntil([&] { return std::ranges::count_if(racers, isHome) == 8; }, 45.f));
}

INSTANTIATE_TEST_SUITE_P(Every, RaceLevel, testing::Values("racing_1", "racing_2", "racing_3"),
                         [](const auto& row) { return row.param; });

}  // namespace
}  // namespace Testing
