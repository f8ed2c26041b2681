/*
 * Runs banners, rectangles, app-open ads and a rectangle on a panel through simulated time, and
 * judges them by what is in sight and which unit ids were requested. Calls go through AdsManager
 * or straight to a unit; frames must then run before the result is read, because loading and
 * layout are spread over time. ScriptStandIns changes how loads answer, and its place before or
 * after StartAds decides whether the start-up loads are affected too.
 */
#include "ads/layout/AdsBannerArea.h"
#include "ads/layout/AdsBannerObj.h"
#include "ads/networks/AdmobHelper.h"
#include "ads/units/AdmobInterstitial.h"
#include "ads/units/AdmobMrecInter.h"
#include "content/screens/Widgets.h"
#include "core/debug/DebugMode.h"
#include "core/ui/UIAnimManager.h"
#include "data/DataManager.h"
#include "engine/host/App.h"
#include "support/Ads.h"
#include "support/Screens.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

Canvas& AddInterface() {
    SceneObject& root = SceneObject::Create("Interface");
    Canvas& canvas = AddScreenCanvas(root, "UIManager", Theme::Order::Screens);
    canvas.object().AddComponent<UIAnimManager>();
    // Switched on last, so that whatever runs on activation finds the canvas and its UIAnimManager
    // in place.
    root.SetActive(true);
    return canvas;
}

class BannerAreas : public testing::TestWithParam<ScreenShape> {};

TEST_P(BannerAreas, EndWhereTheBannerBeginsUntilAdsAreRemoved) {
    App::screenSize = GetParam().size;
    StartAds();
    Canvas& canvas = AddInterface();
    const RectTransform& area = AddBannerSafeArea(canvas);
    // The custom area starts with a bottom inset of 90. It must keep that while the banner is up
    // and drop it to 0 once the user is VIP, whereas the plain area follows the top edge of the
    // banner.
    RectTransform& custom = AddRect(canvas, "Custom", Stretched({0.f, 90.f, 0.f, 0.f}));
    custom.object().AddComponent<AdsBannerAreaCustom>();
    AdsManager::InitBanner();
    RunFor(0.5f);
    EXPECT_NEAR(area.screenRect().min.y, ScreenRectOf("BannerAd").max().y, 1.f);
    EXPECT_EQ(custom.offsetMin().y, 90.f);

    DataManager::UserData->setIsVIP(true);
    RunFor(0.5f);
    EXPECT_NEAR(area.screenRect().min.y, 0.f, 0.01f);
    EXPECT_EQ(custom.offsetMin().y, 0.f);
}

// 20:9 also at the height of the window's own 16:9.
INSTANTIATE_TEST_SUITE_P(Screens, BannerAreas,
                         testing::Values(Screen16x9, ScreenShape{"20x9At720", {1600.f, 720.f}}, Screen4x3), ShapeName);

TEST(BannerPlaceholder, WithoutAParentLeavesTheSafeHeightAlone) {
    Spawn<AdsBannerObj>();
    RunFrames(2);
    // Compared with freshly built settings instead of a number, so the test still holds if the
    // default height changes.
    EXPECT_EQ(AdsManager::SettingsAds().customSafeBannerArea, AdsSettings().customSafeBannerArea);
}

TEST(Banner, IsStillDestroyedWhenTheInterfaceGoesDuringTheLayout) {
    StartAds();
    Canvas& canvas = AddInterface();
    AdsManager::InitBanner();
    RunFor(0.5f);
    DataManager::UserData->setIsRemovedAds(true);
    RunFor(0.2f);
    // The canvas goes 0.2 s after ads are removed, while the layout is still reacting. Taking the
    // banner down must therefore not depend on the interface living to the end of it.
    Destroy(canvas.object());
    RunFor(0.5f);
    EXPECT_FALSE(IsInSight("BannerAd"));
}

TEST(Banner, MovesToTheNextUnitAfterAClickAndAfterThreePaidImpressions) {
    ScriptStandIns(R"({"ads": {"values": {"refreshSeconds": 20}}})");
    StartAds();
    // The spaces round b are deliberate: the request must go out as "b". The tap moves the banner
    // from a to b, and the paid impressions, refreshed at 20 s, move it on to c somewhere between
    // 69 and 73 s.
    AdsManager::SettingsAds().ADMOB_Android.bannerIds = {"a", " b ", "c"};
    AdsManager::InitBanner();
    RunFor(0.5f);
    Tap("VisitAdvertiser");
    RunFor(69.f, 10.f);
    EXPECT_THAT(RequestedUnits("banner"), ElementsAre("a", "b"));
    RunFor(4.f, 10.f);
    EXPECT_THAT(RequestedUnits("banner"), ElementsAre("a", "b", "c"));
}

TEST(Banner, IsRetriedThreeTimesInAll) {
    ScriptStandIns(R"({"ads": {"outcomes": {"banner.load": "fail"}}})");
    StartAds();
    AdsManager::InitBanner();
    RunFor(90.f, 10.f);
    // One first request and three retries make four. A banner that retried without limit would
    // pass that number in 90 s.
    EXPECT_THAT(RequestedUnits("banner"), SizeIs(4));
}

TEST(Rectangle, GoesWhereItIsToldAndKeepsItsPlaceWithoutAnOffset) {
    App::screenSize = {1828.f, 822.f};  // two pixels to a unit
    StartAds();
    struct Row {
        BannerPos position;
        AdOffset offset;
        Vec2 corner;  ///< top left, in units
    };
    // The screen is 914 by 411 units, and the corners fit a rectangle of 300 by 250: centred, x is
    // (914 - 300) / 2 = 307, and at the bottom y is 411 - 250 = 161. A positive offset moves right
    // and up, so 8 at the bottom gives 153. Row order matters: the last row has no offset and
    // expects the corner left by the row before it, despite asking for TopCenter.
    for (const Row& row : std::vector<Row>{{BannerPos::None, {}, {307, 161}},
                                           {BannerPos::Center, {10, 20}, {317, 60}},
                                           {BannerPos::TopCenter, {0, -32}, {307, 32}},
                                           {BannerPos::BottomCenter, {0, 8}, {307, 153}},
                                           {BannerPos::RightCenter, {-48, 0}, {566, 80}},
                                           {BannerPos::LeftCenter, {48, 0}, {48, 80}},
                                           {BannerPos::TopCenter, {}, {48, 80}}}) {
        AdsManager::ShowMrec(row.position, row.offset);
        RunFrames(5);
        const Rect pixels = ScreenRectOf("RectangleAd");
        EXPECT_NEAR(pixels.min.x / 2.f, row.corner.x, 0.1f) << EnumName(row.position);
        // Screen rectangles measure y from the bottom and the table from the top, hence the
        // subtraction; the division by 2 turns pixels into units.
        EXPECT_NEAR((App::screenSize.y - pixels.max().y) / 2.f, row.corner.y, 0.1f) << EnumName(row.position);
    }
    // Seven calls to ShowMrec share one loaded ad, so moving it must not trigger a new request.
    EXPECT_THAT(RequestedUnits("rectangle"), SizeIs(1));
}

TEST(Rectangle, StaysHiddenAndUnpaidWhenItLoadsAfterItsScreenHasGone) {
    StartAds();
    // Slowed after StartAds, so the load is still pending when HideMrec comes at 1 s. It then
    // finishes unseen within the next 5 s and must neither appear nor report revenue.
    ScriptStandIns(R"({"ads": "slow"})");
    AdsManager::ShowMrec();
    RunFor(1.f);
    AdsManager::HideMrec();
    RunFor(5.f);
    EXPECT_FALSE(IsInSight("RectangleAd"));
    EXPECT_THAT(RecordedEvents("attribution", "ad_revenue"), IsEmpty());
}

TEST(Rectangle, DestroyedBeforeItsPlacementIsLeftAlone) {
    StartAds();
    AdmobMrec& unit = *AdsManager::ADMOB()->mRec;
    AdsManager::ShowMrec();
    RunFrames(5);
    unit.ShowAd(BannerPos::Center, {1, 1});
    // No frame runs between ShowAd and DestroyAd, so any placement left for a later frame finds
    // its rectangle already gone.
    unit.DestroyAd();
    RunFrames(2);
    EXPECT_FALSE(IsInSight("RectangleAd"));
}

TEST(AppOpenAd, ComesOnlyAfterItsIntervalAndPutsTheViewsBackAfterwards) {
    StartAds();
    AdsManager::InitBanner();
    AdsManager::ShowMrec();
    const auto comeBackAfter = [](double seconds) {
        App::NotifyPause(true);
        // Moves the wall clock without running frames, as time passes for an app in the
        // background. An interval counted in frames would not see it.
        WallClock::Advance(seconds);
        App::NotifyPause(false);
        RunFor(0.6f);
    };
    comeBackAfter(5.0);
    EXPECT_FALSE(IsInSight("FullScreenAd"));

    comeBackAfter(600.0);
    EXPECT_FALSE(IsInSight("BannerAd") || IsInSight("RectangleAd"));
    WatchAdToTheEnd();
    RunFor(0.5f);
    EXPECT_TRUE(IsInSight("BannerAd") && IsInSight("RectangleAd"));
    // The app-open ad adds to the same total as interstitials. A value of 1 also confirms that the
    // return after 5 s counted nothing.
    EXPECT_EQ(AdsManager::TotalInterSuccess, 1);
}

TEST(StartUpUnits, PassOverEmptyFailedAndUnansweredIdsOnce) {
    StartAds();
    ScriptStandIns(R"({"ads": {"outcomes": {"interstitial.load": ["silent", "fail"], "rectangle.load": "silent"}}})");
    auto& interstitial = Spawn<AdmobInterstitial>();
    auto& rectangle = Spawn<AdmobMrec>();
    // With the scripted answers, a stays silent, b fails and c loads, so d is not asked for. A
    // silent id has to time out for the routine to reach the next one.
    interstitial.InitAd({"a", "", "b", "c", "d"}, "", "");
    rectangle.InitAd({"a", "", "b"}, "", "");
    const RoutineHandle first = interstitial.StartRoutine(interstitial.IELoadAds({}, true));
    const RoutineHandle second = rectangle.StartRoutine(rectangle.IELoadAds({}));
    RunFor(62.f, 10.f);

    EXPECT_FALSE(first.IsRunning() || second.IsRunning());
    EXPECT_TRUE(interstitial.isCanShowAd());
    // The wildcard stands for the interstitial that StartAds had already requested. The rectangle
    // has no such earlier request, so its list begins with a; it gets no answer to either id and
    // its routine must still end.
    EXPECT_THAT(RequestedUnits("interstitial"), ElementsAre(testing::_, "a", "b", "c"));
    EXPECT_THAT(RequestedUnits("rectangle"), ElementsAre("a", "b"));
}

TEST(RectangleOnAPanel, CountsDownWhileTheGameIsPausedAndThenCloses) {
    StartAds();
    Canvas& canvas = AddInterface();
    RectTransform& panel = AddRect(canvas, "Panel");
    auto& unit = Spawn<AdmobMrecInter>([&](AdmobMrecInter& ad) {
        ad.type = AdType::MrecInter;
        ad.content = panel.object().AddComponent<CanvasGroup>();
        ad.timeEnableCloseStatus = AddLabel(panel, "Status", Band(Align::Bottom, 60.f), "");
        ad.closeButton = AddButton(panel, "Done", At(Align::BottomRight, {}, {300.f, 96.f}), "DONE");
        ad.InitAd({"panel"}, "", "");
    });
    RunFrames();
    const AdAnswers answers;
    unit.CheckToShow(answers.callback(), "pause", "", 5);
    RunFor(2.f);
    // Game time stands still while the panel is open, so the countdown has to run on unscaled
    // time: 5 s less the 2 s just run leaves 3. The close button cannot be tapped until the count
    // is over.
    EXPECT_EQ(Time::scale(), 0.f);
    EXPECT_EQ(unit.timeEnableCloseStatus->text(), "3 seconds remaining");
    EXPECT_FALSE(CanTap("Done"));

    RunFor(5.f);
    EXPECT_EQ(unit.timeEnableCloseStatus->text(), "Thanks for watching");
    Tap("Done");
    RunFor(0.5f);
    // A single answer is expected for the whole showing, although the ad passes through both the
    // countdown and the close button.
    EXPECT_THAT(answers.all(), ElementsAre("ShowSuccess MrecInter"));
    EXPECT_EQ(AdsManager::TotalInterSuccess, 1);
    EXPECT_EQ(Time::scale(), 1.f);
    EXPECT_FALSE(IsInSight("RectangleAd"));
}

TEST(AdsDebugPanel, ShowsInDeveloperModeOnlyAndWorksItsSwitches) {
    StartAds();
    // Set to true beforehand because the AdUseBackup button toggles: one tap must turn it to
    // false.
    DataManager::GameConfig->adUseBackup = true;
    EXPECT_FALSE(CanTap("AdsTools"));
    DebugMode::SetIsOn(true);
    RunFrames();
    Tap("AdsTools");
    Tap("AdUseBackup");
    Tap("AdUseTest");
    Tap("TestMrecDefault");
    RunFrames(5);
    EXPECT_FALSE(DataManager::GameConfig->adUseBackup);
    EXPECT_THAT(RequestedUnits("rectangle"), ElementsAre("ca-app-pub-3940256099942544/6300978111"));
    AdsManager::HideMrec();
    RunFrames(2);
    Tap("IsRemoveAds");
    EXPECT_TRUE(AdsManager::IsNotShowAds());
}

}  // namespace
}  // namespace Testing
