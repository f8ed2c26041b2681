/*
 * Feeds the notification manager as missions would and reads the result off the screen. Stunts are
 * reported frame by frame and take turns in one place, a timed mission keeps its panel from the
 * countdown to the skip, and collected items share one toast. Changes of game state clear what is
 * showing, so each test enters the states in the order of a real run.
 */
#include "HudStage.h"
#include "bike/input/PlayerInputController.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "gameplay/missions/MiniMission.h"
#include "gameplay/missions/TimeLimitedMission.h"
#include "hud/notifications/GP_UINotificationManager.h"

namespace Testing {
namespace {

using Manager = GP_UINotificationManager;

struct Notifications : HudStage {
    Notifications() {
        Show(AddNotifications);
        GameStateManager::Play(false);
    }

    static std::shared_ptr<MiniMission> Stunt(std::string title, int id) {
        const auto stunt = std::make_shared<MiniMission>(MissionType::DriftTime, nullptr, std::move(title), "s");
        stunt->secsionId = 1'000'000 + id;
        return stunt;
    }

    static void Hold(const std::shared_ptr<MiniMission>& stunt, float value) {
        stunt->value1 = value;
        stunt->totalReward = value * 10.f;
        // Repeated each frame, as a running stunt reports itself, with time for the display to
        // catch up.
        for (int frame = 0; frame < 30; ++frame) {
            Manager::UpdateMiniMissionNotification(stunt);
            RunFrames();
        }
    }
};

TEST_F(Notifications, StuntsShowOneAtATimeAndOnlyEverCountUp) {
    const auto drift = Stunt("DRIFT", 1);
    const auto jump = Stunt("JUMP", 2);
    const auto wheelie = Stunt("WHEELIE", 3);
    // Too short to be worth showing.
    Hold(drift, 0.1f);
    EXPECT_EQ(ScreenText(), "");
    // The seconds round to 2.5 and the reward of 24.5 to 25. The lower value that follows must not
    // pull either back, and the other two stunts wait their turn.
    Hold(drift, 2.45f);
    Hold(drift, 1.f);
    Hold(jump, 1.f);
    Hold(wheelie, 3.f);
    EXPECT_EQ(ScreenText(), "DRIFT | 2.5s | 25");

    // The jump ends while still waiting, so it never gets a turn and the wheelie comes next.
    Manager::StopUpdateMiniMissionNotification(*jump);
    Manager::StopUpdateMiniMissionNotification(*drift);
    // An ended stunt lingers for a moment before it makes room.
    RunFor(0.25f);
    EXPECT_EQ(ScreenText(), "DRIFT | 2.5s | 25");
    RunFor(1.f);
    EXPECT_EQ(ScreenText(), "WHEELIE | 3.0s | 30");

    // Neither the jump that was dropped unseen nor what a change of state clears is barred from coming back.
    Hold(jump, 2.f);
    GameStateManager::Pause();
    RunFrames();
    EXPECT_EQ(ScreenText(), "");
    GameStateManager::Play(false);
    Hold(jump, 4.f);
    EXPECT_EQ(ScreenText(), "JUMP | 4.0s | 40");
    // Three stunts have passed through, and the list still holds two entries.
    EXPECT_EQ(Manager::instance->missionNotifications.size(), 2u);
}

TEST_F(Notifications, TheTimerPanelFollowsAMissionFromItsCountdownToASkip) {
    const Ref<ICharacterController> bike = SpawnBike().GetComponent<ICharacterController>();
    const auto race = std::make_shared<TimeLimitedMission>(MissionType::Racing, bike, 75.5f, "Race");
    GameStateManager::Init();
    Manager::UpdateTimeLimitedMission(race);
    RunFor(0.5f);
    EXPECT_EQ(ScreenText(), "");

    GameStateManager::Ready(true);
    // The routine runs on the manager, and its handle tells when the count is over.
    const RoutineHandle countdown = Manager::instance->StartRoutine(Manager::DoCountdown("STREET RACE"));
    EXPECT_TRUE(Reads("01:15:500 | POSITION | - | STREET RACE | 3"));
    EXPECT_TRUE(RunUntil([&] { return !countdown.IsRunning(); }));
    EXPECT_THAT(ScreenText(), HasSubstr("GO!"));

    GameStateManager::Play(true);
    // 3725 s is 1 h 2 min 5 s; the panel shows the part below the hour.
    race->missionTimeout = 3725.f;
    // The order counts from zero, so 2 reads as 3RD.
    bike->vehicleStats->missionStats.setOrder(2);
    RunFor(1.f);
    EXPECT_EQ(ScreenText(), "02:05:000 | POSITION | 3RD");
    PlayerInputController::SkipMisson.Raise();
    RunFor(0.5f);
    EXPECT_EQ(ScreenText(), "");
}

TEST_F(Notifications, TheCollectToastStaysFromItsLastCallAndStacksAmounts) {
    Manager::UpdateCollect("1/3", "Target", CollectType::None);
    RunFor(1.5f);
    Manager::UpdateCollect("2/3", "Target", CollectType::None);
    // 3.4 s after the first call but only 1.9 s after the second, which restarted the stay. One
    // second later it is gone.
    RunFor(1.9f);
    EXPECT_EQ(ScreenText(), "Target | 2/3");
    RunFor(1.f);
    EXPECT_EQ(ScreenText(), "");

    Manager::UpdateCollect(5.f, CollectType::Cash);
    Manager::UpdateCollect(3.f, CollectType::Cash);
    EXPECT_TRUE(Reads("Collect | +8", 1.f));
    RunFor(3.f);
    // The earlier toast has ended, so the sum starts again at 2 instead of reaching 10.
    Manager::UpdateCollect(2.f, CollectType::Cash);
    EXPECT_TRUE(Reads("Collect | +2", 1.f));
}

}  // namespace
}  // namespace Testing
