/*
 * Plays through the popups that offer a mission and pay out a reward, with their countdowns and
 * videos. Offers are judged by the text their callbacks append, rewards by the wallet.
 * MissionOffer needs only the popup on a bare HUD, while StuntBonus loads a ride because the money
 * is booked there. Both popups keep static state, so the tests also check that it is cleared when
 * they close.
 */
#include "HudStage.h"
#include "hud/popups/UIMissionRequest.h"
#include "hud/popups/UIMissionReward.h"
#include "support/Ride.h"

namespace Testing {
namespace {

/// Writes down how the offers were answered.
struct Offers {
    // The answers are appended, never replaced, so a second callback would show up in the exact
    // comparisons.
    void Offer(std::string name) {
        UIMissionRequest::Request(
            name, name, GameMode::Racing, [this, name] { answers += "accepted " + name; },
            [this, name] { answers += "declined " + name; }, 5);
    }

    std::string answers;
};

void Earn(int cash) {
    UIMissionReward::Show(MissionType::WheelieTime, 12.4f, -1.f, cash, "s", 2.f, 5);
}

struct MissionOffer : HudStage, Offers {
    MissionOffer() {
        Show(AddMissionRequest);
        GameStateManager::Play();
    }
};

/// In a real ride, whose controller does the paying.
struct StuntBonus : ::testing::Test, Offers {
    StuntBonus() {
        StartAds();
        LoadRide();
        DataManager::UserData->setIsRemovedAds(false);
        DataManager::GameConfig->setRewardByAd(500);
        // Last, so that the balance starts from zero whatever loading the ride left in it.
        QuietenAds();
    }

    // The wallet's running total after time for the popup to finish, not the latest payment alone.
    static int Paid() {
        RunFor(4.f);
        return Cash();
    }
};

TEST_F(MissionOffer, AnOfferSlowsTheRideAndTheNewestOneAcceptsItself) {
    Offer("first");
    RunFor(3.f);
    EXPECT_EQ(Time::scale(), 0.25f);
    // Replaces the first offer and starts a new count of five. The first gets no answer at all,
    // not even a decline.
    Offer("second");
    EXPECT_TRUE(Reads("SECOND | AUTOMATICALLY ACCEPT QUEST IN 5 SECONDS", 0.1f));
    RunFor(4.9f);
    EXPECT_THAT(ScreenText(), HasSubstr("ADS BREAKING!"));
    EXPECT_EQ(answers, "");
    RunFor(6.f);
    EXPECT_EQ(answers, "accepted second");
    EXPECT_EQ(Time::scale(), 1.f);
}

TEST_F(MissionOffer, AnOfferIsAnsweredOnceAndNeverUnseen) {
    Offer("race");
    TapWhenShown("Decline");
    // The popup is already closing, so this tap must not add an acceptance. An offer made now is
    // dropped, not queued.
    Tap("Accept");
    Offer("while hiding");
    RunFor(6.f);
    EXPECT_EQ(answers, "declined race");
    EXPECT_FALSE(UIMissionRequest::isShow);

    DataManager::UserData->setIsRemovedAds(true);
    Offer("without ads");
    RunFor(6.f);
    DataManager::UserData->setIsRemovedAds(false);
    Offer("before the garage");
    GameStateManager::Main();
    RunFor(6.f);
    EXPECT_EQ(answers, "declined race");
}

TEST_F(MissionOffer, APopupThatGoesWithItsSceneLeavesTheGameAtFullSpeed) {
    Offer("race");
    RunFor(1.f);
    DestroyNow(hud);
    RunFor(6.f);
    EXPECT_EQ(Time::scale(), 1.f);
    EXPECT_EQ(answers, "");
    EXPECT_FALSE(UIMissionRequest::isShow);
    // With no popup left, both calls only have to return without harm.
    Offer("to nobody");
    Earn(100);
}

TEST_F(StuntBonus, ASmallRewardGetsALargerMultiplierAndItsVideoStartsByItself) {
    Earn(100);
    EXPECT_TRUE(Reads("CONGRATULATIONS ON COMPLETING THE MISSION  WHEELIETIME 12S"));
    EXPECT_THAT(ScreenText(), HasSubstr("SECONDS FOR X7 REWARD | REWARD: 100 | 700"));
    Offer("meanwhile");
    WatchVideo();
    // Seven times 100, with the plain 100 not paid on top.
    EXPECT_EQ(Paid(), 700);
    EXPECT_EQ(answers, "");

    DataManager::UserData->setAdRewarded(3);
    Earn(0);
    // Longer than the five-second countdown, yet the popup is expected to be still waiting.
    RunFor(8.f);
    EXPECT_THAT(ScreenText(), HasSubstr("DON'T MISS YOUR REWARD! | REWARD: 0 | 0"));
}

TEST_F(StuntBonus, EachQueuedRewardIsPaidOnceAlsoByALateVideo) {
    Earn(300);
    Earn(400);
    TapWhenShown("MultiplyReward");
    for (int taps = 0; taps < 2; ++taps) UIMissionReward::instance->normalRewardBtn->OnPointerClick({});
    WatchVideo();
    // Twice 300: the two extra clicks and the video together may not pay more. The 400 stays
    // queued.
    EXPECT_EQ(Paid(), 600);

    EXPECT_THAT(ScreenText(), HasSubstr("REWARD: 400"));
    EXPECT_EQ(UIMissionReward::instance->textAutoAccept->text(), "");
    Tap("TakeReward");
    Earn(250);  // while the popup hides
    EXPECT_TRUE(Reads("REWARD: 250", 1.f));
    TapWhenShown("TakeReward");
    // 600 + 400 + 250; a reward that arrives during hiding is queued, unlike an offer.
    EXPECT_EQ(Paid(), 1250);
    EXPECT_FALSE(UIMissionReward::isShow);
}

TEST_F(StuntBonus, ARewardThatCannotBeShownIsPaidPlain) {
    Offer("race");
    Earn(120);
    TapWhenShown("Decline");
    EXPECT_EQ(Paid(), 120);

    Earn(300);
    Earn(400);
    RunFor(1.f);
    GameStateManager::Main();
    // 120 + 300 + 400, read without running a frame: leaving for the menu has to pay the shown and
    // the queued reward at once.
    EXPECT_EQ(Cash(), 820);
    RunFor(3.f);
    EXPECT_FALSE(UIMissionReward::isShow);
    EXPECT_EQ(Time::scale(), 1.f);
}

}  // namespace
}  // namespace Testing
