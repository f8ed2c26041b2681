#include "ads/AdsToast.h"
#include "ads/networks/AdmobHelper.h"
#include "data/DataManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/host/App.h"
#include "support/Ads.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

/// What an interstitial request is told at once, or "Show" when it got through. Its ad is then watched.
std::string TryInterstitial(bool force = false) {
    const AdAnswers answers;
    AdsManager::ShowInterstitial(answers.callback(), "test", "", force);
    // Relies on an answer given during the call itself; with none, at(0) throws and the test
    // fails.
    const std::string first = answers.all().at(0);
    // The space matters: "Show Inter" and "Show Reward" match, while "ShowNotTime Inter" does not
    // and has no ad to watch.
    if (first.starts_with("Show ")) WatchAdToTheEnd();
    RunFrames(3);
    return first;
}

TEST(RewardedAds, AWatchedVideoPausesTheGameAndIsCountedAndReportedOnce) {
    StartAds();
    const AdAnswers answers;
    AdsManager::ShowVideoReward(answers.callback(), "Result", "Scale_3");
    RunFor(1.f);
    EXPECT_EQ(Time::scale(), 0.f);
    EXPECT_EQ(AudioListener::volume(), 0.f);
    WatchAdToTheEnd();

    // An exact list, so a repeated success would fail here.
    EXPECT_THAT(answers.all(), ElementsAre("Show Reward", "ShowSuccess Reward"));
    EXPECT_EQ(DataManager::UserData->adRewarded(), 1);
    EXPECT_TRUE(Contains(ScreenText(), "Thanks for watching video...!"));
    EXPECT_THAT(
        RecordedEventNames("analytics"),
        IsSupersetOf({"ad_reward_loadrequest", "ad_reward_loadavaiable", "ad_reward_showrequest", "ad_reward_show",
                      "ad_success", "ad_success_01", "ad_reward_showsuccess", "ad_reward_close"}));
    const auto success = RecordedEvents("analytics", "ad_success").at(0);
    // Analytics gets the placement and item in lower case, while the attribution service below
    // gets "Result" as the caller wrote it.
    EXPECT_EQ(success["placement"], "result");
    EXPECT_EQ(success["item"], "scale_3");
    EXPECT_EQ(success["ad_total"], "1");

    const auto paid = RecordedEvents("analytics", "paid_ad_impression");
    ASSERT_THAT(paid, SizeIs(1));
    EXPECT_EQ(paid[0]["value"], 0.012);
    EXPECT_EQ(paid[0]["ad_source"], "googleadmob");
    // The revenue goes out under one event name only, so it is not counted twice.
    EXPECT_THAT(RecordedEvents("analytics", "ad_impression"), IsEmpty());
    EXPECT_EQ(RecordedEvents("attribution", "ad_revenue").at(0)["ad_type"], "Result");
    // The label comes from TikTokHelper, which turns AdType::Reward into "rewarded".
    EXPECT_EQ(RecordedEvents("marketing", "ad_revenue").at(0)["ad_format"], "rewarded");
}

TEST(RewardedAds, OneClosedEarlyNeverAnswersSuccessAndASecondRequestMeanwhileIsRefused) {
    StartAds();
    const AdAnswers first, second;
    AdsManager::ShowVideoReward(first.callback(), "", "");
    RunFrames(2);
    AdsManager::ShowVideoReward(second.callback(), "", "");
    RunFor(2.f);
    Tap("CloseAd");
    RunFor(1.f);
    EXPECT_THAT(first.all(), ElementsAre("Show Reward", "Show Reward"));
    // The refusal reaches only the caller who made the second request, and the video under way
    // goes on.
    EXPECT_THAT(second.all(), ElementsAre("ShowNotTime Reward"));
    EXPECT_EQ(DataManager::UserData->adTotal(), 0);
}

TEST(RewardedAds, AnAnnouncedVideoIsNotTakenOverByAnotherRequest) {
    // The interstitial never gets an answer to its load, so the ad break below has none ready and
    // would have to turn to the rewarded ad.
    ScriptStandIns(R"({"ads": {"outcomes": {"interstitial.load": "silent"}}})");
    StartAds();
    DataManager::GameConfig->forceInterToReward = true;
    const AdAnswers video, sameFrame, adBreak;
    AdsManager::ShowVideoReward(video.callback(), "", "");
    // Sent before a single frame has run, so the first request must have claimed the video within
    // its own call.
    AdsManager::ShowVideoReward(sameFrame.callback(), "", "");
    RunFor(0.2f);
    // Comes while the video is already claimed. Even with `forceInterToReward` on, it must be told
    // there is no ad and must not take the video.
    AdsManager::ShowInterstitial(adBreak.callback(), "", "", true);
    WatchAdToTheEnd();
    EXPECT_THAT(video.all(), ElementsAre("Show Reward", "ShowSuccess Reward"));
    EXPECT_THAT(sameFrame.all(), ElementsAre("ShowNotTime Reward"));
    EXPECT_THAT(adBreak.all(), ElementsAre("LoadNotAvaiable Inter"));
}

TEST(RewardedAds, FailedLoadsWalkTheUnitsWithThreeRetriesAndAShowGoesBackToTheFirst) {
    ScriptStandIns(R"({"ads": {"outcomes": {"rewarded.load": "fail"}}})");
    CreateAds();
    AdsManager::SettingsAds().ADMOB_Android.rewardIds = {"a", "b", "c"};
    StartAds();
    // Added up, there is one request at 4 seconds, two at 6 and still at 14, three at 16 and four
    // at 31. None follows in the next minute: the first load and three retries are all.
    for (const auto& [seconds, requests] : {std::pair{4.f, 1}, {2.f, 2}, {8.f, 2}, {2.f, 3}, {15.f, 4}, {60.f, 4}}) {
        RunFor(seconds, 20.f);
        EXPECT_THAT(RequestedUnits("rewarded"), SizeIs(requests));
    }
    ScriptStandIns("{}");
    // The retries are used up, so this load has to be started by hand.
    AdsManager::ADMOB()->RewardLoad();
    RunFrames(2);
    AdsManager::ShowVideoReward({}, "", "");
    WatchAdToTheEnd();
    // The four failed loads take a, b, c and a again. The load by hand goes on with b, and after
    // its ad was shown the next load is back at a.
    EXPECT_THAT(RequestedUnits("rewarded"), ElementsAre("a", "b", "c", "a", "b", "a"));
}

TEST(RewardedAds, ALateFailureOfAnOlderLoadDoesNotCostThePlayerTheReward) {
    // The list holds a single failure, and the delay keeps it on its way while the script is
    // replaced.
    ScriptStandIns(R"({"ads": {"delay": 3, "outcomes": {"rewarded.load": ["fail"]}}})");
    StartAds();
    ScriptStandIns("{}");
    // This request, whose answers nobody collects, gets a newer load going. The old failure may
    // then arrive without spoiling the ad that the second request shows.
    AdsManager::ShowVideoReward({}, "", "");
    RunFrames(3);
    const AdAnswers answers;
    AdsManager::ShowVideoReward(answers.callback(), "", "");
    WatchAdToTheEnd();
    EXPECT_THAT(answers.all(), ElementsAre("Show Reward", "ShowSuccess Reward"));
}

TEST(RewardedAds, TheirWorthGrowsWithTheAdsSeenUpToFiveTimesTheBase) {
    CreateAds();
    // The base of 500 grows by 25 for each ad seen: 10 ads give 500 + 250 = 750. At 80 ads it
    // reaches 2500, five times the base, and 500 ads give no more.
    for (const auto& [watched, worth] : {std::pair{0, 500}, {1, 525}, {10, 750}, {80, 2500}, {500, 2500}}) {
        DataManager::UserData->setAdRewarded(watched);
        EXPECT_EQ(AdsManager::SoftCurrencyByReward(), worth);
    }
}

TEST(Interstitials, WaitForTheLevelAndForAnIntervalThatGrowsWithTheFirstTwoAds) {
    StartAds();
    GameConfig& config = *DataManager::GameConfig;
    config.timePlayToShowAd = 20.f;
    config.timePlayToShowAdReduce = 10.f;
    config.setAdShowFromLevel(1);
    // Far longer than the interval, so the refusal that follows can only be due to the level.
    WallClock::Advance(100.0);
    EXPECT_EQ(TryInterstitial(), "ShowNotTime Inter");

    DataManager::UserData->totalComplete = 1;
    EXPECT_EQ(TryInterstitial(), "Show Inter");
    // With 20 seconds as the base and 10 added per ad, the wait is 30 after the first ad and 40
    // after the second, where it stays.
    for (const double interval : {30.0, 40.0, 40.0}) {
        // One second short must be refused and the full interval accepted, which also shows that a
        // refused request does not start the wait anew.
        WallClock::Advance(interval - 1.0);
        EXPECT_EQ(TryInterstitial(), "ShowNotTime Inter");
        WallClock::Advance(1.0);
        EXPECT_EQ(TryInterstitial(), "Show Inter");
    }
}

TEST(Interstitials, TheSixthBecomesARewardedAdUnlessTheRatioIsOff) {
    StartAds();
    for (int shown = 0; shown < 5; ++shown) EXPECT_EQ(TryInterstitial(true), "Show Inter");
    EXPECT_EQ(TryInterstitial(true), "Show Reward");
    // The rewarded ad starts the count again, so the next request gets an interstitial.
    EXPECT_EQ(TryInterstitial(true), "Show Inter");
    AdsManager::TotalInterSuccess = 100;
    // A ratio of zero turns the exchange off, however many interstitials were shown.
    AdsManager::SettingsAds().ratioInterPerReward = 0.f;
    EXPECT_EQ(TryInterstitial(true), "Show Inter");
}

TEST(Interstitials, FallBackToARewardedInterstitialAndThenToARewardedAd) {
    // Ordinary interstitials never load, and the rewarded interstitial loads once and then fails,
    // so this fallback can serve exactly one request.
    ScriptStandIns(
        R"({"ads": {"outcomes": {"interstitial.load": "fail", "rewardedInterstitial.load": ["ok", "fail"]}}})");
    StartAds().admob->RewardInterInit();
    RunFrames(2);
    const AdAnswers answers;
    AdsManager::ShowInterstitial(answers.callback(), "", "", true);
    WatchAdToTheEnd();
    EXPECT_THAT(answers.all(), ElementsAre("ShowSuccess Reward"));
    // Both formats are used up by now, and a rewarded ad steps in only once `forceInterToReward`
    // is set below.
    EXPECT_EQ(TryInterstitial(true), "LoadNotAvaiable Inter");

    DataManager::GameConfig->forceInterToReward = true;
    EXPECT_EQ(TryInterstitial(true), "Show Reward");
    EXPECT_THAT(RecordedEventNames("analytics"), IsSupersetOf({"ad_inter_admob_reward_inter", "ad_inter_reward"}));
}

TEST(Interstitials, AReviewBuildShowsNoneEvenWhenForced) {
    StartAds();
    DataManager::GameConfig->bundleVersion = 0;
    // Makes sure the version really puts the game in review, or the refusal below could have
    // another cause.
    ASSERT_TRUE(DataManager::InReview());
    EXPECT_EQ(TryInterstitial(true), "ShowNotTime Inter");
}

TEST(AdsRemoved, ThePlayerSeesNothingButTheVideosTheyAskFor) {
    StartAds();
    AdsManager::InitBanner();
    ASSERT_TRUE(RunUntil([] { return IsInSight("BannerAd"); }));
    DataManager::UserData->setIsRemovedAds(true);
    RunFor(0.5f);
    EXPECT_FALSE(IsInSight("BannerAd"));

    // Taken after ads were removed, so the check at the end also catches an ad that was loaded
    // without being shown.
    const size_t requestsBefore = RecordedEvents("ads", "request").size();
    EXPECT_EQ(TryInterstitial(true), "ShowNotTime Inter");
    AdsManager::InitBanner();
    AdsManager::ShowBanner();
    AdsManager::ShowMrec();
    // Ten minutes away from the app would otherwise be an occasion for an app-open ad.
    App::NotifyPause(true);
    WallClock::Advance(600.0);
    App::NotifyPause(false);
    RunFor(2.f);
    EXPECT_EQ(ScreenText(), "");
    EXPECT_THAT(RecordedEvents("ads", "request"), SizeIs(requestsBefore));

    AdsManager::ShowVideoReward({}, "", "");
    WatchAdToTheEnd();
    EXPECT_EQ(AdsManager::TotalRewardSuccess, 1);
}

// The parameter is the main network, which cannot show anything here; ADMOB is added to the flags
// as its backup.
class Placeholders : public testing::TestWithParam<AdMediation> {};

TEST_P(Placeholders, FailAtOnceAndThenHandRequestsToTheBackupNetwork) {
    CreateAds();
    AdsManager::SettingsAds().setFlagsNetWork(GetParam() | AdMediation::ADMOB);
    StartAds();
    const AdAnswers answers;
    for (const bool useBackup : {false, true}) {
        // Checked before each of the two requests: the backup has loaded nothing until a request
        // fails while `adUseBackup` is on.
        EXPECT_THAT(RequestedUnits("rewarded"), IsEmpty());
        DataManager::GameConfig->adUseBackup = useBackup;
        AdsManager::ShowVideoReward(answers.callback(), "", "");
        RunFor(0.5f);
    }
    // The second request failed too, but it brought the backup up, so this third one is served.
    AdsManager::ShowVideoReward(answers.callback(), "", "");
    WatchAdToTheEnd();
    EXPECT_THAT(answers.all(),
                ElementsAre("ShowFailed Reward", "ShowFailed Reward", "Show Reward", "ShowSuccess Reward"));
    EXPECT_THAT(RecordedEvents("analytics", "ad_reward_showfailed"), SizeIs(2));
    EXPECT_THAT(RecordedEvents("analytics", ToLower(fmt::format("ad_reward_{}_admob_reward", GetParam()))), SizeIs(1));
}

TEST_P(Placeholders, StartTheBackupForTheFormatThatFailedToLoad) {
    CreateAds();
    AdsManager::SettingsAds().setFlagsNetWork(GetParam() | AdMediation::ADMOB);
    DataManager::GameConfig->adUseBackup = DataManager::GameConfig->adUseBackupRewardInter = true;
    const AdmobHelper& admob = *StartAds().admob;
    // Reports a failed interstitial load in the name of the given network, then leaves the backup
    // a few frames to start and load.
    const auto failLoad = [](AdMediation network) {
        AdsManager::SetStatus(network, AdType::Inter, AdEvent::LoadNotAvaiable, "", "", "");
        RunFrames(5);
    };
    // The backup's own failure must not make it start itself.
    failLoad(AdMediation::ADMOB);
    EXPECT_FALSE(admob.IsInitInter());
    failLoad(GetParam());
    EXPECT_TRUE(admob.InterIsReady());
    // Only the format that failed is started; the others stay untouched until they are needed.
    EXPECT_FALSE(admob.IsInitReward() || admob.IsInitRewardInter());
    // The backup's interstitial is already there, so another failure brings in the rewarded
    // interstitial.
    failLoad(GetParam());
    EXPECT_TRUE(admob.RewardInterIsReady());
}

INSTANTIATE_TEST_SUITE_P(Networks, Placeholders, testing::Values(AdMediation::IRON, AdMediation::MAX),
                         [](const auto& test) { return EnumName(test.param); });

TEST(AdRequests, AreAnsweredWithoutANetworkWithoutAUnitAndBeforeTheServiceHasStarted) {
    // Only the first initialization fails, so a later one can succeed while the requests are being
    // made.
    ScriptStandIns(R"({"consent": {"values": {"required": false}}, "ads": {"outcomes": {"initialize": ["fail"]}}})");
    CreateAds();
    AdsManager::SettingsAds().ADMOB_Android.rewardIds.clear();
    StartAds();
    EXPECT_THAT(RecordedEvents("ads", "request"), IsEmpty());

    const AdAnswers answers;
    // The three requests meet three obstacles in turn: a service that has not started, a list
    // without units and, from the third on, no network at all. The caller gets the same answer
    // each time.
    for (int request = 0; request < 3; ++request) {
        if (request == 2) AdsManager::SettingsAds().adsNetWork.clear();
        AdsManager::ShowVideoReward(answers.callback(), "", "");
        RunFrames(5);
    }
    EXPECT_TRUE(AdsManager::ADMOB()->isInit());
    EXPECT_EQ(answers.all(), std::vector<std::string>(3, "ShowNotAvailable Reward"));
    EXPECT_THAT(RecordedEvents("analytics", "ad_reward_shownotavailable"), SizeIs(3));
}

TEST(AdsToast, TakesItsMessagesInTurnAndHidesOnRealTime) {
    AdsToast& toast = *CreateAds().adsToast;
    toast.messages = {"One", "Two"};
    // With game time stopped, the toast can only disappear if it counts real time.
    Time::setScale(0.f);
    for (const char* expected : {"One", "Two", "One"}) {
        // An empty text takes the next message of the list, and after the last one the first comes
        // round again.
        AdsToast::ShowNotice("", 1.5f);
        RunFor(1.4f);
        EXPECT_EQ(ScreenText(), expected);
    }
    // Now 1.6 seconds have passed since the last notice, just over its 1.5.
    RunFor(0.2f);
    EXPECT_FALSE(IsAdBreakUp());

    AdsToast::ShowLoading("Break", 1.f, true);
    AdsToast::SetUpdate("Working", 0.5f, 0.f, true);
    // Longer than both times given above, and the overlay must still be up: it waits for
    // HideLoading.
    RunFor(3.f);
    EXPECT_TRUE(IsAdBreakUp());
    AdsToast::HideLoading();
    RunFor(0.3f);
    EXPECT_FALSE(IsAdBreakUp());
}

}  // namespace
}  // namespace Testing
