/*
 * Moves between rides and the garage and checks what must survive the crossing: the clock, the
 * number of live objects, the steering settings and the progress through the tracks. The rides
 * start from `LoadRide` instead of `EnterGarage`, and `LeaveBySettings` takes the player back
 * through the menus.
 */
#include "InGarage.h"
#include "bike/input/GameSettings.h"
#include "engine/host/App.h"
#include "gameplay/missions/TimeLimitedMission.h"
#include "support/Ride.h"

namespace Testing {
namespace {

void LeaveBySettings() {
    for (const char* button : {"Settings", "ToGarage", "OK"}) {
        ASSERT_TRUE(RunUntil([&] { return CanTap(button); })) << button;
        Tap(button);
        RunFor(0.3f);
    }
    ASSERT_TRUE(RunUntil([] { return CanTap("Ride"); }));
}

TEST(RoundTrip, TwentyOfThemLeaveTheClockAndTheObjectCountAsTheyWere) {
    PopupSelectFTUE::SetIsShowed(true);
    StartAds();
    DataManager::UserData->setIsRemovedAds(true);
    LoadRide();
    std::optional<int> objects;
    for (int trip = 0; trip <= 20; ++trip) {
        // A failed assertion in the helper only returns from the helper; this wrapper ends the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(LeaveBySettings());
        RunFor(3.f, 20.f);  // Until the last sound has removed its player.
        ASSERT_EQ(Time::scale(), 1.f);
        ASSERT_EQ(Time::fixedStep(), Time::DefaultFixedStep);
        if (trip == 1) objects = SceneObject::liveCount();  // The first trip fills the pools.
        if (objects) ASSERT_EQ(SceneObject::liveCount(), *objects) << "trip " << trip;
        if (trip == 20) break;
        Tap("Ride");
        ASSERT_TRUE(Reaches(GameState::Play));
    }
}

// The tilt and button sensitivities are stored apart, so moving one leaves the other at 3. After
// Close the clock climbs gradually from 0.25 and is still below 1 when `Press` returns.
TEST(RideSettings, SlowTheRideAndStoreTheSteering) {
    App::operatingSystem = App::OperatingSystem::Android;
    LoadRide();
    RunFor(1.f);
    Press("Settings");
    EXPECT_EQ(Time::scale(), 0.25f);
    EXPECT_FALSE(CanTap("TiltSensitivity"));
    Press("Tilt");
    Press("TiltSensitivity");
    EXPECT_EQ(GameSettings::controller(), MobileController::Gyro);
    EXPECT_NEAR(GameSettings::gyroSensitivity(), 1.75f, 0.1f);
    EXPECT_EQ(GameSettings::buttonSensitivity(), 3.f);

    Press("Close");
    EXPECT_GT(Time::scale(), 0.25f);
    EXPECT_LT(Time::scale(), 1.f);
    EXPECT_TRUE(RunUntil([] { return Time::scale() == 1.f; }));
}

TEST(LevelSelect, AWinKeepsTheNextTrackOpen) {
    LoadRide();
    StageDatas& stages = *DataManager::StageDatas;
    const auto played = stages.GetLevelById("racing_1", GameMode::All);
    stages.setCurrentLevel(played);
    GameStateManager::Complete(MissionResult{.rank = 1});
    ASSERT_TRUE(RunUntil([&] { return stages.currentLevel() != played; }, 20.f));
    // The result counts ranks from 0 and the level stores them from 1, so rank 1 is kept as 2.
    EXPECT_EQ(played->currentRank, 2);
    EXPECT_TRUE(stages.IsEarned(*stages.currentLevel(), GameMode::All));
}

}  // namespace
}  // namespace Testing
