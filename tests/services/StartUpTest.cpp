// The start scene's own sequence. The two scenes that it loads are empty here; the journeys load the real ones.

#include "ads/units/AdmobInterstitial.h"
#include "ads/units/AdmobMrec.h"
#include "content/scenes/Scenes.h"
#include "data/DataManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/host/App.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "services/AdsSplash.h"
#include "services/InAppUpdate.h"
#include "support/Ads.h"

namespace Testing {
namespace {

using nlohmann::json;
using testing::IsEmpty;
using testing::SizeIs;

// A fragment, not a whole script: the tests splice it into "updates" with fmt, where doubled
// braces stand for single ones. The first panel test gets {"updates": {"values": {"availability":
// "UpdateAvailable"}}}.
constexpr char UpdateAvailable[] = R"("values": {"availability": "UpdateAvailable"})";

// The services are scripted before the scene loads, so that its first calls already meet them. No
// frame is run afterwards, which lets the caller still adjust the splash. Use the returned
// reference only until start-up ends, because adsSplash is empty from then on.
AdsSplash& LoadStartScene(std::string_view script = "{}") {
    App::operatingSystem = App::OperatingSystem::Android;
    ScriptStandIns(script);
    Scenes::LoadNow(0, LoadMode::Single);
    AdsSplash& splash = *AdsManager::instance->adsSplash;
    // Read before the two Register calls, so that the indexes are those the empty scenes are about
    // to get: with 5 scenes registered, main becomes 5 and the ride 6.
    splash.loadSceneMainIndex = Scenes::registeredCount();
    splash.loadSceneGameIndex = splash.loadSceneMainIndex + 1;
    Scenes::Register("Empty main", [](Scene&) {});
    Scenes::Register("Empty ride", [](Scene&) {});
    return splash;
}

/// Agrees and closes ads, but leaves the age gate and the update panel alone.
bool PlayUntil(const std::function<bool()>& condition, float limit = 30.f) {
    return RunUntil(
        [&condition] {
            // The taps come before the condition, so the condition sees the screen with this
            // frame's form or ad already answered.
            for (const char* button : {"AllowTracking", "GiveConsent", "CloseAd"})
                if (CanTap(button)) Tap(button);
            return condition();
        },
        limit);
}

bool ReachTheAgeGate() {
    return PlayUntil([] { return CanTap("EarlierYear") && IsInSight("RectangleAd"); });
}

// A failed ASSERT leaves only this helper, and the calling test goes on. The 2 s after the splash
// give fades time to finish before volume, time scale and the ad break are checked.
void ExpectStartUpToEnd(float limit = 30.f) {
    ASSERT_TRUE(PlayUntil([] { return !AdsSplash::IsShowing; }, limit));
    RunFor(2.f);
    EXPECT_EQ(Scenes::active().name, "Empty ride");
    EXPECT_EQ(AudioListener::volume(), 1.f);
    EXPECT_EQ(Time::scale(), 1.f);
    EXPECT_FALSE(IsAdBreakUp());
    EXPECT_FALSE(AdsManager::instance->adsSplash);
}

using Trouble = std::tuple<const char* /*service*/, const char* /*mode*/>;
class StartUpWithTrouble : public testing::TestWithParam<Trouble> {};

TEST_P(StartUpWithTrouble, EndsWithTheSoundOn) {
    const auto [service, mode] = GetParam();
    for (const char* tag : {"UMP ", "TIKTOK ", "IN_APP_UPDATE ", "Firebase "}) AllowError(tag);
    // PlayUntil does not touch the age gate, so the gate has to close by itself; the short time
    // keeps that wait small. The script is a single pair, such as {"consent": "slow"}.
    LoadStartScene(json{{service, mode}}.dump()).autoCloseTime = 0.5f;
    ExpectStartUpToEnd(90.f);
    EXPECT_TRUE(DataManager::IsLoaded);
}

// Seven services in four modes make 28 runs, with names such as "consent_slow".
INSTANTIATE_TEST_SUITE_P(
    Services, StartUpWithTrouble,
    testing::Combine(testing::Values("consent", "attribution", "marketing", "analytics", "remote", "updates", "ads"),
                     testing::Values("slow", "fail", "offline", "silent")),
    [](const auto& test) { return fmt::format("{}_{}", std::get<0>(test.param), std::get<1>(test.param)); });

TEST(StartUp, TakesAReturningPlayerNoLongerThanItsOwnWaits) {
    // Stored before the scene loads, so that start-up finds a player who has been through these
    // steps already.
    for (const char* key : {"isShowBanner", "isShowInterstitial"}) Preferences::SetInt(key, 1);
    Preferences::SetInt("ATTStatus", 3);
    LoadStartScene(R"({"consent": {"values": {"required": false}}})");
    // Has to follow LoadStartScene, which sets Android.
    App::operatingSystem = App::OperatingSystem::Linux;
    // Sixteen short waits, the two services' own, and the sound's fade come to 2.8 s; the rest is whole frames.
    EXPECT_TRUE(RunUntil([] { return !AdsSplash::IsShowing; }, 3.4f));
    EXPECT_THAT(RequestedUnits("rectangle"), IsEmpty());
    EXPECT_TRUE(RunUntil([] { return IsInSight("BannerAd"); }, 1.f));
}

TEST(StartUp, GoesOnWithoutAnAdServiceThatIsLateAndStartsTheAdsWhenItAnswers) {
    LoadStartScene(R"({"ads": {"delay": 40}})");
    ExpectStartUpToEnd(15.f);
    EXPECT_THAT(RecordedEventNames("ads"), testing::ElementsAre("initialize"));
    EXPECT_TRUE(AdsSplash::isShowBanner());

    // Every answer of the service takes as long: the loads that start-up asked for go out once it has answered.
    RunFor(40.f, 10.f);
    EXPECT_THAT(RequestedUnits("interstitial"), SizeIs(1));
    EXPECT_THAT(RequestedUnits("rewarded"), SizeIs(1));
    // At most 57 s have passed (15 + 2 + 40). That covers the answer to "initialize", but not the
    // banner's, which is asked for only after it and takes another 40 s.
    EXPECT_FALSE(IsInSight("BannerAd"));
    EXPECT_TRUE(RunUntil([] { return IsInSight("BannerAd"); }, 45.f));
}

TEST(StartUp, GoesOnWithoutItsOptionalPartsAndPastAStepThatThrows) {
    AdsSplash& splash = LoadStartScene();
    // All four parts are removed before the next frame runs, so the sequence meets the gaps when
    // it gets to each step and must carry on to the ride scene.
    Destroy(splash.GetComponent<AdmobMrec>());
    Destroy(splash.GetComponent<AdmobInterstitial>());
    Destroy(splash.inAppUpdate->object());
    Destroy(Scenes::FindObject("Services"));
    ExpectError("UMP  NULL");
    AllowError("TIKTOK ");
    ExpectStartUpToEnd();
}

TEST(StartUp, RequestsNoAdWhenConsentForbidsThem) {
    AllowError("CHECKING --> RETURN");
    LoadStartScene(R"({"consent": {"outcomes": {"form": "refuse"}, "values": {"refusalForbidsAds": true}}})");
    ExpectStartUpToEnd();
    // Not even "initialize" may be recorded, so consent has to be settled before the ad service is
    // touched at all.
    EXPECT_THAT(RecordedEventNames("ads"), IsEmpty());
}

TEST(StartUp, AppliesAttributionThatArrivedBeforeTheSave) {
    LoadStartScene(R"({"attribution": {"values": {"conversionData": {"af_status": "Non-organic"}}}})");
    ASSERT_TRUE(PlayUntil([] { return DataManager::IsLoaded; }));
    // The attribution data is there before the save is. These frames let it be applied once there
    // is user data to hold it.
    RunFrames(2);
    EXPECT_TRUE(DataManager::UserData->isNonOrganic());
}

TEST(AgeGate, ClosesByItselfAndStaysDue) {
    LoadStartScene();
    ASSERT_TRUE(ReachTheAgeGate());
    RunFor(7.f);
    // 3 s are left after 7, so the gate stays up for 10 s in all.
    EXPECT_TRUE(Contains(ScreenText(), "Auto close and show later in 3s"));
    EXPECT_FALSE(CanTap("ConfirmYear"));
    ExpectStartUpToEnd();
    // The flags tell the two ways out apart: after closing by itself isShowBanner is true, while
    // after a confirmed year, in the next test, it is false.
    EXPECT_TRUE(AdsSplash::isShowBanner());
    EXPECT_FALSE(AdsSplash::isShowInterstitial());
    EXPECT_FALSE(IsInSight("RectangleAd"));
    EXPECT_THAT(RecordedEvents("analytics", "year_confirm_auto_close"), SizeIs(1));
}

TEST(AgeGate, AcceptsNineToFiftyNineAndEndsStartUpOnceWhenConfirmed) {
    AdsSplash& splash = LoadStartScene();
    ASSERT_TRUE(ReachTheAgeGate());
    // Ages 9 to 59 are the years 2017 to 1967. Asking for 2018 keeps 2017 and asking for 1966
    // keeps 1967. The buttons follow the year asked for, not the one kept: at exactly 2017 the
    // next button still works, and only the attempt at 2018 turns it off. Age 30 comes last to
    // leave 1996 selected, which LaterYear then makes 1997.
    for (const auto& [age, kept] : {std::pair{9, 9}, {8, 9}, {59, 59}, {60, 59}, {30, 30}}) {
        splash.setYearSelected(2026 - age);
        EXPECT_EQ(splash.yearSelected(), 2026 - kept);
        EXPECT_EQ(splash.yearNextButton->interactable, age >= 9);
        EXPECT_EQ(splash.yearPrevButton->interactable, age <= 59);
    }
    Tap("LaterYear");
    Tap("ConfirmYear");
    ExpectStartUpToEnd();
    EXPECT_EQ(Preferences::GetInt("yearSelected"), 1997);
    EXPECT_EQ(Preferences::GetInt("consentIsOn"), 1);
    EXPECT_FALSE(AdsSplash::isShowBanner());
    EXPECT_EQ(RecordedEvents("analytics", "year_confirm_click").at(0)["age"], 1997);
    EXPECT_THAT(RecordedEvents("analytics", "active_scene_game"), SizeIs(1));
}

TEST(UpdatePanel, CanBePutOff) {
    LoadStartScene(fmt::format(R"({{"updates": {{{}}}}})", UpdateAvailable));
    ASSERT_TRUE(PlayUntil([] { return CanTap("UpdateLater"); }));
    Tap("UpdateLater");
    EXPECT_TRUE(ReachTheAgeGate());
}

// The scripted outcomes are used up one attempt at a time. The first download fails; the second
// download works but its completion gives no result; the third attempt finds both lists spent and
// succeeds.
TEST(UpdatePanel, WhenForcedHoldsThePlayerUntilTheUpdateHasSucceeded) {
    ExpectError("UPDATE REQUEST ERROR CODE: DownloadFailed");
    ExpectError("ERROR: Unknown");
    const AdsSplash& splash =
        LoadStartScene(fmt::format(R"({{"remote": {{"values": {{"settings": {{"forceVersion": "9.0.0"}}}}}},
                                   "updates": {{{}, "outcomes": {{"download": ["fail"], "complete": ["noResult"]}}}}}})",
                                   UpdateAvailable));
    const auto canUpdate = [update = splash.inAppUpdate] {
        return CanTap("UpdateNow") && update->updateButton->interactable;
    };
    ASSERT_TRUE(PlayUntil(canUpdate));
    // 700 coarse frames: a forced update must not offer a way out however long the player waits.
    RunFor(70.f, 10.f);
    EXPECT_FALSE(CanTap("UpdateLater"));

    // The button must not come back while an attempt is still running.
    for (const char* failure : {"UPDATE REQUEST ERROR CODE: DownloadFailed", "ERROR CODE: Unknown"}) {
        Tap("UpdateNow");
        // RunUntil tests its condition before it runs a frame. A button that stayed usable after
        // the tap would end the wait at once, and the failure text would not be on screen yet.
        ASSERT_TRUE(RunUntil(canUpdate));
        EXPECT_TRUE(Contains(ScreenText(), failure)) << ScreenText();
    }
    Tap("UpdateNow");
    EXPECT_TRUE(ReachTheAgeGate());
    EXPECT_THAT(RecordedEvents("analytics", "iau_update_success"), SizeIs(1));
}

}  // namespace
}  // namespace Testing
