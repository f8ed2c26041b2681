/*
 * Plays whole runs in the loaded ride scene: a mission is offered, accepted, won, lost, skipped or
 * left, and the money, the level and the bike are checked afterwards. The fixture records each
 * game state as it is announced, along with the last mission result sent with one, and many tests
 * compare that list as a whole. One group repeats the full cycle for six game modes. Much of what
 * follows a request happens after a delay, so tests run the clock before checking, or deliberately
 * interrupt the wait.
 */
#include <set>

#include "bike/input/PlayerInputController.h"
#include "core/debug/DebugMode.h"
#include "data/currency/CurrencyManager.h"
#include "engine/host/Keyboard.h"
#include "gameplay/missions/MissionController.h"
#include "gameplay/missions/TimeLimitedMission.h"
#include "gameplay/points/GrabPoints.h"
#include "gameplay/points/MissionDataComponent.h"
#include "gameplay/points/MissionRequestPoint.h"
#include "hud/popups/UIMissionRequest.h"
#include "hud/results/UIResult.h"
#include "support/Ride.h"
#include "support/Screen.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

// The ride is loaded by a member initialiser, before this body subscribes, so states passed
// through while loading are not in the list.
struct PlayRun : ::testing::Test {
    PlayRun() {
        GameStateManager::OnGameStateChanged.Subscribe(run, [this](GameState current, GameState, const Payload& data) {
            states.push_back(current);
            // Only a state that carries a MissionResult replaces the stored one, so the result
            // outlasts the states that follow it.
            if (const auto* ended = std::any_cast<MissionResult>(&data)) result = *ended;
        });
    }

    static void MoveTo(const Transform& place) { PlayersBike().SetPosition(place.position(), place.rotation()); }

    // Waits for the popup's animation to report that it is shown, so that Accept and Decline tap
    // an open popup.
    [[nodiscard]] static bool IsOffered() {
        return RunUntil([] { return UIMissionRequest::instance->anim->status() == UIAnimStatus::IsShow; }, 2.f);
    }
    static void Accept() { Tap(UIMissionRequest::instance->acceptButton->name()); }
    static void Decline() {
        Tap(UIMissionRequest::instance->decilineButton->name());
        RunFor(0.5f);
    }

    // Clears the record at the end, so a test sees only what happens after Play began. A failed
    // ASSERT leaves this function but not the test that called it.
    void Begin(GameMode mode) {
        GameplayController::RequestMission(mode, PlayersBike());
        ASSERT_TRUE(IsOffered());
        Accept();
        ASSERT_TRUE(Reaches(GameState::Play));
        states.clear();
    }

    GameplayController& run = LoadRide();
    std::vector<GameState> states;
    std::optional<MissionResult> result;
};

struct EachMode : PlayRun, ::testing::WithParamInterface<GameMode> {
    /// Double-taps a way out of the result screen, which must pay the total that it shows, and only once.
    static void LeaveResultBy(std::string_view button, GameState next) {
        ASSERT_TRUE(RunUntil([=] { return CanTap(button); }, 15.f)) << ScreenText();
        // Worked out before the taps: the balance plus the total on screen.
        const int due = CurrencyManager::TotalSoft() + std::stoi(std::string(UIResult::instance->totalReward->text()));
        EXPECT_GT(due, CurrencyManager::TotalSoft());
        Tap(button);
        Tap(button);
        ASSERT_TRUE(Reaches(next));
        // Gives a second payment time to arrive before the balance is compared.
        RunFor(1.f);
        EXPECT_EQ(CurrencyManager::TotalSoft(), due);
    }

    /// The journeys ride to their wins.
    void WinAtOnce() {
        TimeLimitedMission& mission = *run.currentMission;
        // Without a target there is no count to fill, so the win is requested from the game state
        // instead.
        if (mission.targets.empty()) return GameStateManager::WaitComplete(MissionStatus::Finished);
        mission.SetTargetValue(0, int(mission.targets[0].target), true);
    }

    const std::shared_ptr<Stage> stage = DataManager::StageDatas->GetStage(GetParam());
};

TEST_P(EachMode, IsOfferedDeclinedAcceptedLostRestartedAndSkipped) {
    const Ref<MissionRequestPoint> point = FindRequestPoint(GetParam());
    ASSERT_TRUE(point);
    GameplayController::GoGameModePoint(GetParam());
    ASSERT_TRUE(IsOffered());
    EXPECT_THAT(ScreenText(), ::testing::HasSubstr(ToUpper(stage->description)));
    Decline();
    EXPECT_EQ(run.state(), GPState::FreeRun);

    // Moves the bike to the city's start, so that the next offer comes from the timer, which is
    // cut to 0.2 seconds and to this one mode.
    MoveTo(*run.freeCity->playerSpot);
    run.autoRequestTypies = {GetParam()};
    run.timeOutFree = 0.2f;
    ASSERT_TRUE(IsOffered());
    Accept();
    EXPECT_FALSE(point->object().activeSelf());
    ASSERT_TRUE(Reaches(GameState::Play));
    ASSERT_EQ(run.state(), GPState::DoingMission);
    // The reference turns false once the level is destroyed, which is how the restart is later
    // shown to have built a new one.
    const Ref<MissionDataComponent> level = run.currentMissionObject;
    EXPECT_EQ(level->gameMode, GetParam());

    // Standing still wins nothing, and the clock ends it.
    RunFor(3.f);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
    run.currentMission->missionTimeout = 0.1f;
    ASSERT_TRUE(Reaches(GameState::GameOver, 2.5f));
    EXPECT_EQ(result->status, MissionStatus::InCompleted);

    LeaveResultBy("Restart", GameState::Play);
    // A loss does not move the stage on, so the restart plays the first level again.
    EXPECT_EQ(stage->currentLevel(), stage->levels[0]);
    EXPECT_FALSE(level);
    EXPECT_EQ(run.currentMissionObject->gameMode, GetParam());
    // A fresh clock, and not what remained of the 0.1 seconds set above.
    EXPECT_GT(run.currentMission->missionTimeout, 10.f);

    Tap("SkipMission");
    TapWhenShown("OK");
    RunFor(3.5f);
    EXPECT_EQ(run.state(), GPState::FreeRun);
    EXPECT_FALSE(run.currentMissionObject);
    EXPECT_TRUE(point->object().activeSelf());
    EXPECT_EQ(PlayersBike().state(), CharacterState::Running);
    EXPECT_NEAR(PlayersBike().mTransform().position().y, 0.f, 1.f);
    EXPECT_FALSE(PlayersBike().vehicleStats->isCrash);
    // Teleporting goes to the stored safe point, which must have moved back to the city together
    // with the bike.
    run.player->DoTeleport();
    EXPECT_NEAR(PlayersBike().mTransform().position().y, 0.f, 1.f) << "its safe point is on the ground too";
}

TEST_P(EachMode, AWinIsPaidOnceAndMovesOnToTheNextLevel) {
    Begin(GetParam());
    // First place, so that the finish counts as a win in modes that look at the order.
    PlayersBike().vehicleStats->missionStats.setOrder(0);
    WinAtOnce();
    LeaveResultBy("Continue", GameState::Main);
    EXPECT_THAT(states, ElementsAre(GameState::WaitComplete, GameState::Complete, GameState::Main));
    EXPECT_EQ(result->reward, DataManager::GameConfig->rewardLevel());
    // The remainder covers stages with a single level, where 1 % 1 leads back to level 0.
    EXPECT_EQ(stage->currentLevel(), stage->levels[1 % stage->levels.size()]);
}

INSTANTIATE_TEST_SUITE_P(Missions, EachMode,
                         ::testing::Values(GameMode::Racing, GameMode::Megaramp, GameMode::Stunt, GameMode::JumpCrash,
                                           GameMode::Grab, GameMode::TimeChallenge),
                         [](const auto& info) { return EnumName(info.param); });

TEST_F(PlayRun, GainsCloseTogetherArePaidAsOneSumAndLeavingPaysWhatIsPending) {
    std::vector<int> payments;
    UserData::OnSoftCurrencyChanged.Subscribe(run, [&](int change, int) { payments.push_back(change); });
    // The gains come a quarter of a second apart and arrive as one payment of 60. The 40 is still
    // waiting when Main is called, and has to be paid on the way out.
    for (const int gain : {10, 20, 30}) {
        GameplayController::AddSoft(gain);
        RunFor(0.25f, 8.f);
    }
    RunFor(0.5f, 8.f);
    GameplayController::AddSoft(40);
    GameStateManager::Main();
    EXPECT_THAT(payments, ElementsAre(60, 40));
}

TEST_F(PlayRun, AFinishOffThePodiumIsALossAndALateSkipChangesNothing) {
    Begin(GameMode::Grab);
    PlayersBike().vehicleStats->missionStats.setOrder(3);
    // With time at a standstill the wait for the result must still end, so it cannot depend on the
    // time scale.
    Time::setScale(0.f);
    GameStateManager::WaitComplete(MissionStatus::Finished);
    // Comes after the finish: the run goes on to GameOver and not back to the free ride. The
    // result still says Completed, since only the place made it a loss.
    PlayerInputController::SkipMisson.Raise();
    RunFor(2.1f);
    EXPECT_THAT(states, ElementsAre(GameState::WaitComplete, GameState::GameOver));
    EXPECT_EQ(result->status, MissionStatus::Completed);
}

TEST_F(PlayRun, LeavingCallsOffAResultARestartAndASetUp) {
    Begin(GameMode::Grab);
    // Keeps the ride scene, so that only the run itself can call these off.
    DestroyNow(Scenes::FindObject("GameManager"));
    const Action requests[] = {[] { GameStateManager::WaitGameOver(); }, [] { GameStateManager::Restart(); },
                               [] { GameStateManager::Init(); }};
    // Each request sets off something delayed. Main comes 0.2 seconds later, and in the 4 seconds
    // after it no further state may be announced.
    for (const Action& request : requests) {
        request();
        RunFor(0.2f);
        GameStateManager::Main();
        RunFor(4.f, 20.f);
        EXPECT_EQ(states.back(), GameState::Main);
    }
}

TEST_F(PlayRun, ASecondSetUpReplacesOneThatIsUnderWay) {
    GameStateManager::Init();
    ASSERT_TRUE(Reaches(GameState::Ready));
    states.clear();
    GameStateManager::Init();
    RunFor(5.f, 20.f);
    // A leftover from the first set-up would show as an extra Ready or Play.
    EXPECT_THAT(states, ElementsAre(GameState::Init, GameState::Ready, GameState::Play));
}

TEST_F(PlayRun, EachStopOfADeliveryCountsOnceAndOnePassengerRidesAtATime) {
    const auto stage = DataManager::StageDatas->GetStage(GameMode::Grab);
    stage->setCurrentLevel(stage->levels.at(1));
    Begin(GameMode::Grab);
    const auto pickUps = run.currentMissionObject->GetComponentsInChildren<GrabPickupPoint>(Search::IncludeInactive);
    // Stays a little longer than the stop asks for, so each visit is a complete one.
    const auto stopAt = [](const CollectActionZone& zone) {
        MoveTo(zone.transform());
        RunFor(zone.timeAccept + 0.3f);
    };
    TimeLimitedMission& mission = *run.currentMission;

    stopAt(*pickUps[0]);
    const Ref<SceneObject> first = pickUps[0]->passenger;
    EXPECT_TRUE(first->transform().IsChildOf(PlayersBike().mGameObject().transform()));
    stopAt(*pickUps[0]->dropOffPoint);
    stopAt(*pickUps[1]);
    // The second passenger is aboard, but this is the first one's drop-off, so the count stays at
    // 1 of 2. The first passenger has been removed by then.
    stopAt(*pickUps[0]->dropOffPoint);
    EXPECT_FALSE(first);
    EXPECT_EQ(mission.GetCurrentTargetString(0), "1/2");
    // Four times the mission time fits the starting clock plus one more for each of the three
    // stops that counted. The tolerance covers the seconds spent riding.
    EXPECT_NEAR(mission.missionTimeout, 4.f * mission.missionTime, 10.f);

    Keyboard::Set(Key::Y, true);
    RunFrames(3);
    EXPECT_FALSE(PlayersBike().vehicleStats->isDamaged()) << "the damage key is for developers";
    // The key is still held down from before, so switching debug mode on is enough to damage the
    // bike and lose the mission.
    DebugMode::SetIsOn(true);
    EXPECT_TRUE(Reaches(GameState::GameOver, 3.f));
}

TEST_F(PlayRun, OnlyAStuntThatReachesItsTargetInFreeRideOpensTheRewardPopup) {
    const auto row = DataManager::MiniMissionDatas->GetCurrentMission(MissionType::WheelieTime);
    const auto paidFor = [](float seconds) {
        const int before = CurrencyManager::TotalSoft();
        PlayersBike().missionController->miniMissionResult.Raise(
            {MissionType::WheelieTime, MissionStatus::Completed, 120, seconds, "S"});
        // Long enough for the gathered gains to be paid out, so the difference is what the stunt
        // brought in.
        RunFor(0.7f);
        return CurrencyManager::TotalSoft() - before;
    };
    // Just under the target the 120 are paid directly, and so they are at the target during a
    // mission, where the completion is not counted either.
    EXPECT_EQ(paidFor(row->target - 0.1f), 120);
    Begin(GameMode::Grab);
    EXPECT_EQ(paidFor(row->target), 120);
    EXPECT_EQ(row->totalCompleted, 0);

    PlayerInputController::SkipMisson.Raise();
    // Back in free ride nothing is paid yet, because the reward waits behind the popup's button.
    EXPECT_EQ(paidFor(row->target), 0);
    EXPECT_TRUE(CanTap("TakeReward"));
    EXPECT_EQ(row->totalCompleted, 1);
}

TEST_F(PlayRun, ARestartBeforeAnyRequestStartsNothing) {
    GameStateManager::Restart();
    RunFor(1.f);
    EXPECT_THAT(states, ElementsAre(GameState::Restart));
}

TEST_F(PlayRun, LeavingKeepsTheBikesDamageForTheNextRide) {
    PlayersBike().TakeDamage(30.f, true);
    const float hp = PlayersBike().vehicleStats->hp();
    GameStateManager::Main();
    // The run is destroyed on leaving, so from here on the fixture's reference to it must not be
    // used.
    ASSERT_TRUE(RunUntil([] { return !GameplayController::instance; }));
    RunFor(3.f);
    GameStateManager::Init();
    ASSERT_TRUE(Reaches(GameState::Play));
    // Without this, a bike that was never hurt would pass the comparison below.
    EXPECT_LT(hp, 100.f);
    EXPECT_EQ(PlayersBike().vehicleStats->hp(), hp);
}

TEST(QuestTimer, GrowsWithTheAdsSeenAndOffersAllSixModesInTurn) {
    GameplayController& run = LoadRide(true);
    GameConfig& config = *DataManager::GameConfig;
    config.timePlayToShowAd = 1.f;
    config.timePlayToShowAdReduce = 0.25f;
    DataManager::UserData->setAdInterstitial(5);
    run.SetTimeAutoRequestMission();
    // Five ads seen add two steps of 0.25 to the base of 1 second, not five, which would give
    // 2.25.
    EXPECT_EQ(run.timeOutFree, 1.5f);

    std::vector<MissionType> offered;
    // Seven offers are one more than there are modes: six must differ, and the seventh repeats the
    // first.
    while (offered.size() < 7) {
        ASSERT_TRUE(RunUntil([] { return UIMissionRequest::isShow; }));
        ASSERT_TRUE(PlayRun::IsOffered());
        offered.push_back(GameplayController::currentMissionType);
        PlayRun::Decline();
    }
    EXPECT_EQ(std::set(offered.begin(), offered.end()).size(), 6u);
    EXPECT_EQ(offered.back(), offered.front());
}

TEST(FirstRunBike, IsLentForOneRide) {
    LoadSavedGame();
    DataManager::GameConfig->FTUE_Vehicle = "viper";
    // The flag is already off once the ride has loaded. The rider sits on the lent bike, while the
    // garage's current one is unchanged.
    EXPECT_FALSE(LoadRide().player->isFTUE());
    EXPECT_EQ(PlayersBike().vehicleStats->id, "viper");
    EXPECT_EQ(DataManager::VehicleDatas->current()->id, "sparrow");
}

}  // namespace
}  // namespace Testing
