/*
 * Tests native ads as a full-screen interstitial, as a placement that reloads by itself and as the
 * receiver of plugin messages, and then the counters kept for each placement. The tests script the
 * services with JSON, move time by hand and judge by recorded events, by what is on the screen and
 * by the time scale. StartNativeAds prepares the interstitial; SpawnGaragePlacement adds a second
 * ad that makes no request at its start, so that reloads can be counted.
 */
#include "ads/native/AdmobNativeUI.h"
#include "ads/native/KestroAd.h"
#include "ads/networks/AdmobHelper.h"
#include "core/debug/DebugMode.h"
#include "data/DataManager.h"
#include "engine/host/App.h"
#include "engine/render/Camera.h"
#include "engine/scene/Frame.h"
#include "support/Ads.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The player is marked as non-organic between creating and starting the ads, so the start already
// finds the flag set. Returns the ad that serves interstitial requests.
KestroAd& StartNativeAds() {
    CreateAds();
    DataManager::UserData->setIsNonOrganic(true);
    return *StartAds().admob->interKestroAd;
}

TEST(NativeInterstitial, FillsTheScreenPausesTheGameAndIsCountedOnce) {
    App::screenSize = {2040.f, 1147.5f};  // an offset of 24 units is 25.5 pixels
    StartNativeAds();
    const AdAnswers answers;
    AdsManager::ShowInterstitial(answers.callback(), "test", "", true);
    RunFor(1.f);
    EXPECT_EQ(Time::scale(), 0.f);
    // The pause works through the time scale alone; the frame loop keeps running under a native
    // ad.
    EXPECT_FALSE(Frame::suspended());
    EXPECT_NEAR(ScreenRectOf("NativeAd").size.x, App::screenSize.x, 1.5f);
    // The 25.5 pixels reach the plugin as a whole number, 26 and not a truncated 25.
    EXPECT_EQ(RecordedEvents("nativeAds", "request").at(0)["top"], 26);
    WatchAdToTheEnd();

    EXPECT_THAT(answers.all(), ElementsAre("LoadAvaiable NativeInter", "ShowRequest NativeInter", "Show NativeInter",
                                           "ShowSuccess NativeInter", "None NativeInter"));
    EXPECT_EQ(DataManager::UserData->adInterstitial(), 1);
    EXPECT_THAT(RecordedEvents("analytics", "ad_success"), SizeIs(1));
    EXPECT_THAT(RecordedEvents("analytics", "paid_ad_impression"), SizeIs(1));
    // The native ad took the place of the ordinary interstitial, so no unit of that format was
    // even requested.
    EXPECT_THAT(RequestedUnits("interstitial"), SizeIs(0));
}

TEST(NativeInterstitial, GoesAndResumesTheGameWhenClickedOrWhenAdsAreRemoved) {
    StartNativeAds();
    // Removing ads has to come last: the setting stays on and would keep the next round's ad from
    // showing.
    const Action endings[] = {[] { Tap("VisitAdvertiser"); }, [] { DataManager::UserData->setIsRemovedAds(true); }};
    for (const Action& end : endings) {
        AdsManager::ShowInterstitial({}, "test", "", true);
        RunFor(3.f);
        // Without this, an ad that never appeared would pass the checks below.
        ASSERT_TRUE(IsInSight("NativeAd"));
        end();
        RunFrames(3);
        EXPECT_FALSE(IsInSight("NativeAd"));
        EXPECT_EQ(Time::scale(), 1.f);
    }
}

TEST(NativeInterstitial, WithoutACameraIsDroppedAndTakesTheOverlayWithIt) {
    Destroy(StartNativeAds().uiCamera);
    RunFrames();
    AdsManager::ShowInterstitial({}, "test", "", true);
    RunFor(1.f);
    EXPECT_EQ(LogCount("No UI Camera found"), 1);
    // The overlay must go as well, or it would stay over the game with no ad to end it.
    EXPECT_FALSE(IsInSight("NativeAd") || IsAdBreakUp());
}

TEST(NativeAd, RetriesAfterFourEightAndSixteenSecondsAndThenOnlyOnAChangeOfState) {
    ScriptStandIns(R"({"nativeAds": "fail"})");
    const Ref<Canvas> canvas = StartNativeAds().canvas;
    Spawn<GameStateManager>();
    Spawn<KestroAd>([&](KestroAd& ad) {
        ad.placementName = "Garage";
        ad.canvas = canvas;
    });
    // The steps add up. The first request falls within 3 seconds, and the retries follow at about
    // 4, 4 + 8 = 12 and 12 + 16 = 28 seconds, so the counts are read at 3, 5, 11, 13, 29 and 119
    // seconds.
    for (const auto& [seconds, requests] : {std::pair{3.f, 1}, {2.f, 2}, {6.f, 2}, {2.f, 3}, {16.f, 4}, {90.f, 4}}) {
        RunFor(seconds, 20.f);
        EXPECT_THAT(RecordedEvents("nativeAds", "request"), SizeIs(requests));
    }
    // A change of game state allows one more load. Its failure starts no new series of retries, so
    // the count stays at five for the whole minute.
    GameStateManager::Main();
    RunFor(60.f, 10.f);
    EXPECT_THAT(RecordedEvents("nativeAds", "request"), SizeIs(5));
}

/// A plugin's answer of the given members, and one more that nests `depth` levels deep.
std::string NestedAnswer(const std::string& members, int depth) {
    // Doubled braces stand for literal ones. The member "a": 1 with a depth of 2 gives {"a": 1,
    // "extra": [[]]}.
    return fmt::format(R"({{{}, "extra": {}{}}})", members, std::string(depth, '['), std::string(depth, ']'));
}

/// A placement that loads only when it reloads, and never shows by itself.
KestroAd& SpawnGaragePlacement(Ref<Canvas> canvas) {
    return Spawn<KestroAd>([&canvas](KestroAd& ad) {
        ad.placementName = "Garage";
        ad.canvas = canvas;
        ad.loadOnStart = ad.showOnLoaded = false;
    });
}

TEST(NativeAd, AnAnswerNestedTooDeepIsRefused) {
    KestroAd& ad = SpawnGaragePlacement(StartNativeAds().canvas);
    // The refused answer comes first, so the name cannot be left over from the accepted one. The
    // limit lies somewhere between the two depths.
    for (const auto& [depth, source] : {std::pair{70, "Unknown"}, {10, "Deep"}}) {
        ad.OnPluginMessage("OnAdLoaded", NestedAnswer(R"("adSourceName": "Deep")", depth));
        EXPECT_EQ(ad.adSource(), source) << depth;
    }
}

TEST(NativeAd, APaidAnswerThatCannotBeReadStillPausesForTheInterstitialAndReloads) {
    KestroAd& interstitial = StartNativeAds();
    KestroAd& garage = SpawnGaragePlacement(interstitial.canvas);
    const std::string paid = R"("valueMicros": 5000, "precision": 1, "currencyCode": "USD")";
    int requests = 0;
    // Four ways to be unreadable: an array where an object is due, text that breaks off, nesting
    // beyond the limit, and an amount far too large for a 64-bit integer.
    for (const std::string& answer : {std::string("[]"), std::string(R"({"valueMicros": )"), NestedAnswer(paid, 70),
                                      std::string(R"({"valueMicros": 1e300, "precision": 1})")}) {
        for (KestroAd* ad : {&interstitial, &garage}) ad->OnPluginMessage("OnAdPaid", answer);
        RunFrames(2);
        EXPECT_EQ(Time::scale(), 0.f) << answer;
        // Without this message the pause would last. It also starts the wait for the reload, which
        // is why the run below is one second longer than `timeAutoReload`.
        for (KestroAd* ad : {&interstitial, &garage}) ad->OnPluginMessage("OnAdDestroyed", "");
        RunFor(float(garage.timeAutoReload) + 1.f, 20.f);
        EXPECT_EQ(Time::scale(), 1.f);
        // One request is added per round, although two ads were destroyed.
        EXPECT_THAT(RecordedEvents("nativeAds", "request"), SizeIs(++requests)) << answer;
    }
    // An amount that cannot be read is not reported as revenue, not even as zero.
    EXPECT_THAT(RecordedEvents("analytics", "paid_ad_impression"), IsEmpty());

    DebugMode::SetIsOn(true);
    ExpectError("Failed to parse AdValueData JSON");
    garage.OnPluginMessage("OnAdPaid", "[]");
    EXPECT_EQ(LogCount("Failed to parse AdValueData JSON"), 1);
}

TEST(NativeAdCounters, AreKeptApartByPlacementAndNeverDivideByZero) {
    auto& garage = Spawn<AdmobNativeUI>([](auto& view) { view.placementName = "garage"; });
    auto& shop = Spawn<AdmobNativeUI>([](auto& view) { view._adUnitIdAndroidList = {"a", "b"}; });
    garage.setTotalClick(1.f);
    garage.setTotalShowSuccess(4.f);
    // 1 click in 4 shows is 0.25. The other view has no shows at all, and its rate must come out
    // as 0 and not as the result of 0 / 0.
    EXPECT_EQ(garage.clickRate(), 0.25f);
    EXPECT_EQ(shop.clickRate(), 0.f);
    EXPECT_EQ(garage.adUnitId(), "");
    EXPECT_EQ(shop.adUnitId(), "a");
}

}  // namespace
}  // namespace Testing
