/*
 * Ends runs with made-up results and follows the player through the prize bar, the result screen,
 * the ads and the revive offer to the next state. `End` plays briefly and hands a `MissionResult`
 * to `GameStateManager`, and the screens built by `AddEndOfRun` take over from there. Progress
 * towards a prize lies in the preferences, so it outlives a rebuilt screen, whereas a run's cash
 * is paid as the player leaves the result. Many checks count money, to show that a payment is
 * neither lost nor made twice.
 */
#include "HudStage.h"
#include "engine/host/App.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "gameplay/missions/MissionResult.h"
#include "hud/results/PopupReward.h"
#include "hud/results/RewardProgress.h"
#include "hud/results/UIRevice.h"

namespace Testing {
namespace {

struct EndOfRun : HudStage {
    EndOfRun() {
        // A bonus of a tenth of the reward: 15 on 150, 11 on 110.
        DataManager::GameConfig->setRewardLevelScale(0.1f);
        DataManager::TireTextureDatas->first()->isOwner = true;
        races = DataManager::StageDatas->GetStage(GameMode::Racing);
        DataManager::StageDatas->setCurrentLevel(races->levels[0]);
        Show(AddEndOfRun);
    }

    /// As the fifth run ever, which pays half as much again: 150 and a bonus of 15.
    static void End(bool isWon, int rank = 0, int runs = 5) {
        GameStateManager::Play();
        RunFor(0.5f);
        // Set after play has begun and right before the result, so the reward is worked out for
        // this number of runs.
        DataManager::UserData->setTotalPlay(runs);
        const MissionResult result{.id = "7", .type = MissionType::Racing, .reward = 100, .rank = rank};
        isWon ? GameStateManager::Complete(result) : GameStateManager::GameOver(result);
    }

    static void WinAndLeave() {
        End(true);
        TapWhenShown("Continue");
        RunFor(0.5f);
    }

    static std::string Prize() { return Preferences::GetString("rewardId"); }
    // The count is kept under the name of the current prize, so it starts afresh when the prize
    // changes.
    static int Games() { return Preferences::GetInt("collected_" + Prize()); }
    static bool OwnsTyre(std::string_view id) { return FindById(DataManager::TireTextureDatas->list, id)->isOwner; }

    std::shared_ptr<Stage> races;
};

// The first prize takes two games, hence 50%. The next level opens at once, but the cash stays at
// 0 until Continue, and a second tap on it must not pay again.
TEST_F(EndOfRun, AWinFillsTheBarShowsTheResultAndPaysAsThePlayerLeaves) {
    const float rating = DataManager::UserData->levelPoint();
    End(true);
    EXPECT_TRUE(Reads("50 | % | YOUR NEXT PRIZE | +50%"));
    EXPECT_TRUE(Reads("1ST | Racing 7 | VICTORY! | REWARD | 150 | BONUS | 15 | TOTAL | 165"));
    EXPECT_EQ(races->currentLevel(), races->levels[1]) << "the win counts before there is a way out";
    EXPECT_TRUE(races->levels[1]->isUnlocked);
    EXPECT_GT(DataManager::UserData->levelPoint(), rating + 0.49f);
    EXPECT_TRUE(RunUntil([] { return IsInSight("RectangleAd"); }));
    EXPECT_EQ(Cash(), 0);

    TapWhenShown("Continue");
    Tap("Continue");
    EXPECT_FALSE(CanTap("TryAgain"));
    RunFor(1.f);
    EXPECT_EQ(Cash(), 165);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Main);
    EXPECT_EQ(races->currentLevel(), races->levels[1]);
    EXPECT_FALSE(IsInSight("RectangleAd"));
    EXPECT_THAT(ScreenText(), Not(HasSubstr("TOTAL")));
}

// A loss still pays 165, but it neither opens the next level nor counts towards the prize.
TEST_F(EndOfRun, ALossSkipsTheBarUnlocksNothingAndOffersARestart) {
    End(false);
    EXPECT_TRUE(Reads("MISSION FAILED", 3.f));
    TapWhenShown("Restart");
    EXPECT_FALSE(CanTap("MultiplyForVideo"));
    RunFor(0.5f);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Restart);
    EXPECT_EQ(Cash(), 165);
    EXPECT_FALSE(races->levels[1]->isUnlocked);
    EXPECT_EQ(DataManager::UserData->loseStreak(), 1);
    EXPECT_EQ(Games(), 0);
}

// The ad stops the clock while the result is building up. Once the ad is closed, the full text
// must be there without further waiting, including the tripled 3 x 165 = 495.
TEST_F(EndOfRun, TheResultUnfoldsUnderTheAdThatFollowsItAndIsWholeWhenItCloses) {
    DataManager::GameConfig->adInterOnComplete = true;
    End(true, 1);
    ASSERT_TRUE(RunUntil([] { return IsInSight("FullScreenAd") && Time::scale() == 0.f; }, 20.f));
    ASSERT_TRUE(RunUntil([] { return CanTap("CloseAd"); }));
    Tap("CloseAd");
    ASSERT_TRUE(RunUntil([] { return !IsInSight("FullScreenAd"); }));
    EXPECT_THAT(ScreenText(),
                HasSubstr("2ND | Racing 7 | GREAT RIDE! | REWARD | 150 | BONUS | 15 | TOTAL | 165 | 495 | "
                          "X3 | TRY AGAIN | CONTINUE"));
}

TEST_F(EndOfRun, AVideoThatEndsAfterThePlayerLeftOnlyAddsTheDifference) {
    End(true, 1);
    ASSERT_TRUE(RunUntil([] { return CanTap("TryAgain"); }, 20.f));
    const Vec2 tryAgain = TapPoint("TryAgain");
    // Kept before the video covers the screen, because the button cannot be tapped through it; its
    // click is then called directly.
    const Ref<Button> button = hud->transform().FindDeep("TryAgain")->object().GetComponent<Button>();
    Tap("MultiplyForVideo");
    button->OnPointerClick({.position = tryAgain});
    EXPECT_EQ(Cash(), 165);
    WatchVideo();
    // Leaving has paid 165 already, so the video adds 330 and not another 495.
    EXPECT_EQ(Cash(), 495);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Restart);
}

TEST_F(EndOfRun, TheFirstRunEverIsMultipliedForFreeOnce) {
    End(true, 0, 1);
    TapWhenShown("MultiplyForFree");
    Tap("MultiplyForFree");
    // A first run pays 110 and a bonus of 11, so three times 121 makes 363.
    EXPECT_EQ(Cash(), 3 * (110 + 11));
    EXPECT_EQ(Games(), 0);
}

TEST_F(EndOfRun, AnEndWithoutAResultLeadsToTheGarage) {
    ExpectError("Error MIssion Result data GO MAIN");
    GameStateManager::Complete(true);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Main);
}

TEST_F(EndOfRun, AFullBarWaitsAndItsPrizeIsClaimedByAVideo) {
    WinAndLeave();
    // Builds the screens anew between the two wins; the bar must carry on from the stored count
    // and be full with the second.
    Show(AddEndOfRun);
    End(true);
    RunFor(20.f);
    EXPECT_EQ(Prize(), "whitewall");
    Tap("ClaimPrize");
    WatchVideo();
    EXPECT_TRUE(OwnsTyre("whitewall"));
    EXPECT_EQ(DataManager::TireTextureDatas->current()->id, "whitewall");
    EXPECT_TRUE(Reads("VICTORY!"));

    // The next prize is a bike, and takes four games.
    EXPECT_EQ(Prize(), "mudlark");
    EXPECT_EQ(Games(), 0);
    End(true);
    EXPECT_TRUE(Reads("25 | %"));
}

TEST_F(EndOfRun, VideosStillCountWhenTheBarHasHiddenOrBeenPassedOver) {
    // Declines the bar while its video is still playing, by calling the click directly, and only
    // then lets the video end. The reward arrives when the bar has already been left.
    const auto declineUnderTheVideo = [this] {
        hud->transform().FindDeep("NoThanks")->object().GetComponent<Button>()->OnPointerClick({});
        WatchVideo();
        TapWhenShown("Continue");
    };
    End(true);
    ASSERT_TRUE(RunUntil([] { return CanTap("NoThanks"); }));
    Tap("AddProgress");
    declineUnderTheVideo();
    // One game for the win and one for the video.
    EXPECT_EQ(Games(), 2);
    EXPECT_EQ(Cash(), 165);

    // That is one game too many, which goes to the next prize.
    End(true);
    ASSERT_TRUE(RunUntil([] { return CanTap("NoThanks"); }));
    Tap("ClaimPrize");
    declineUnderTheVideo();
    EXPECT_TRUE(OwnsTyre("whitewall"));
    EXPECT_EQ(Preferences::GetInt("totalClaim"), 1);
    EXPECT_EQ(Prize(), "mudlark");
    EXPECT_EQ(Games(), 1);
}

// With all bikes and tyres owned, the prize falls back to 50 in cash. The third win's 165 is
// missing from the last sum because its result has not been left yet.
TEST_F(EndOfRun, WithNothingLeftToWinEachFullBarPaysALittleOnce) {
    DataManager::VehicleDatas->UnlockAll();
    DataManager::TireTextureDatas->UnlockAll();
    WinAndLeave();
    WinAndLeave();
    EXPECT_EQ(Prize(), "default");
    EXPECT_EQ(Cash(), 2 * 165 + 50);

    End(true);
    TapWhenShown("ClaimPrize");
    WatchVideo();
    RunFor(5.f);
    EXPECT_EQ(Cash(), 2 * 165 + 100);
    // Each win moves on by one level, and the third leads back to the first; a result handled
    // twice would end elsewhere.
    EXPECT_EQ(races->currentLevel(), races->levels[0]) << "three results, each shown once";
}

/// Written before anything reads the preferences.
struct ClaimsAtTheTopOfTheirRange {
    ClaimsAtTheTopOfTheirRange() {
        Files::Write(App::dataFolder / "preferences.json",
                     R"({"totalClaim": 2147483647, "lastClaimIndex": 2147483647})");
    }
};

// Bases are constructed in the order listed, so the file is written before `EndOfRun` builds
// screens that may read it.
struct EndOfRunAfterEndlessClaims : ClaimsAtTheTopOfTheirRange, EndOfRun {};

// With counters at the largest int, the prize must still ask for a sensible number of games, here
// five, and one more claim must leave the total where it is instead of overflowing.
TEST_F(EndOfRunAfterEndlessClaims, AFirstWinStillFillsAFifthOfTheBar) {
    End(true);
    EXPECT_TRUE(Reads("20 | % | YOUR NEXT PRIZE | +60%"));
    EXPECT_FALSE(CanTap("ClaimPrize"));
    RewardProgress::CountClaim();
    EXPECT_EQ(Preferences::GetInt("totalClaim"), INT_MAX);
}

// Seconds count only at full speed: 2 s pass, then 20 s at half speed change nothing, 2 s more
// bring up Give Up, and another 2 s decline by themselves.
TEST_F(EndOfRun, TheRevivePanelCountsDownAtFullSpeedOnlyAndLimitsContinues) {
    int declined = 0;
    auto& revive = Find<UIRevice>();
    // The panel sits inside a parent that fades, which has to be shown before any button in it can
    // be tapped.
    revive.object().parent()->GetComponent<UIAnim>()->Show();
    const auto offer = [&] { revive.Show([&] { ++declined; }); };
    offer();
    EXPECT_EQ(declined, 1) << "the offer is off by default";

    DataManager::GameConfig->reviceType = CurrencyType::Ad;
    DataManager::GameConfig->setReviceCountMax(1);
    offer();
    RunFor(2.f);
    Time::setScale(0.5f);
    RunFor(20.f);
    EXPECT_FALSE(CanTap("GiveUp"));
    Time::setScale(1.f);
    RunFor(2.f);
    EXPECT_TRUE(CanTap("GiveUp"));
    RunFor(2.f);
    EXPECT_EQ(declined, 2);

    offer();
    TapWhenShown("ReviveForFree");
    RunFor(0.5f);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::ReviceContinue);
    // The one continue allowed has been used, so this offer declines at once and brings the count
    // to 3.
    offer();
    EXPECT_EQ(declined, 3);
}

TEST_F(EndOfRun, TheGiftBoxOpensOnceAndHidesByItself) {
    // Assembles the popup by hand and wires each part that it animates; the picture gets a parent
    // of its own, which serves as the reward's canvas.
    Show([](Parent parent) {
        const PopupFrame frame = AddPopup(parent, "Gift", "", {800.f, 800.f});
        auto& popup = frame.root.AddComponent<PopupReward>();
        popup.anim = frame.anim;
        popup.titleReward = frame.title;
        popup.imageBox = AddPicture(frame.body, "Box", {});
        popup.imageReward = AddPicture(AddRect(frame.body, "Reward"), "Picture", {});
        popup.giftTransform = popup.imageBox->transform();
        popup.rewardTransform = popup.imageReward->transform();
        popup.rewardCanvas = popup.imageReward->object().parent();
        popup.claimButton = AddButton(frame.body, "Open", At(Align::Bottom, {}, {300.f, 96.f}), "OPEN");
    });
    int claims = 0;
    PopupReward::Show({}, {.onClamp = [&] { ++claims; }, .title = "A GIFT", .spriteReward = IconSprite("star")});
    TapWhenShown("Open");
    EXPECT_THAT(ScreenText(), HasSubstr("A GIFT"));
    RunFor(1.5f);
    EXPECT_EQ(claims, 1);
    // The reward has risen to its resting height by now, and the popup then closes without another
    // tap.
    EXPECT_NEAR(PopupReward::RewardTransform()->localPosition().y, 150.f, 0.01f);
    RunFor(2.5f);
    EXPECT_EQ(PopupReward::animStatus(), UIAnimStatus::IsHide);
}

}  // namespace
}  // namespace Testing
