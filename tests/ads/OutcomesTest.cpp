// Every format against everything that can go wrong: the game must come out of it running, and serve the next ad.

#include "ads/networks/AdmobHelper.h"
#include "ads/units/AdmobInterstitial.h"
#include "data/DataManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/host/App.h"
#include "engine/scene/Frame.h"
#include "services/UMP.h"
#include "support/Ads.h"

namespace Testing {
namespace {

using nlohmann::json;

enum class Mishap { NoFill, NoAnswer, ShowFailure, EarlyClose, Expiry, Offline, NoConsent };
// Repeats the enumerators for EnumName and EnumValues, which name the tests and list the cases, so
// a new mishap belongs in both lines.
NAME_ENUM(Mishap, NoFill, NoAnswer, ShowFailure, EarlyClose, Expiry, Offline, NoConsent)

bool LoadsOnRequest() {
    return true;
}

struct Format {
    std::string name;
    std::string service;
    std::string requests;  ///< how the stand-in's requests for it begin
    std::string view;
    void (*request)();
    bool (*isReady)() = LoadsOnRequest;
    void (*prepare)() = [] {};

    bool coversTheScreen() const { return view == "FullScreenAd"; }
};

void RequestInterstitial() {
    AdsManager::ShowInterstitial({}, "test", "", true);
}

void RequestRewarded() {
    AdsManager::ShowVideoReward({}, "test", "");
}

// Ten minutes pass on the wall clock between leaving and returning, without a frame being run.
void ReturnToTheApp() {
    App::NotifyPause(true);
    WallClock::Advance(600.0);
    App::NotifyPause(false);
}

void RequestBanner() {
    // Removed first, so that the second attempt also begins without a banner.
    AdsManager::DestroyBanner();
    AdsManager::InitBanner();
}

/// As start-up does it.
Routine LoadAndShow(Ref<AdmobInterstitial> unit) {
    // The unit is driven directly here and not through AdsManager, so the consent gate has to be
    // asked by hand.
    if (!UMP::CanRequestAds()) co_return;
    unit->InitAd({"first"}, "test", "");
    co_await unit->IELoadAds({}, true);
    co_await unit->ShowAd({}, "", "", 0.5f, false);
}

void RequestFirstOpen() {
    static const Ref unit = Spawn<AdmobInterstitial>([](auto& ad) { ad.type = AdType::InterOpen; });
    unit->StartRoutine(LoadAndShow(unit));
}

void RequestRewardedInterstitial() {
    AdsManager::ADMOB()->ShowRewardedInterstitial({}, "test", "");
}

// Interstitial and FirstOpen share a prefix. FirstOpen therefore clears the ordinary interstitial
// units, which leaves "first" as the unit its script acts on. Native uses the same request as
// Interstitial and differs by the non-organic flag.
const Format Formats[] = {
    {"Rewarded", "ads", "rewarded.", "FullScreenAd", RequestRewarded, AdsManager::RewardIsReady},
    {"Interstitial", "ads", "interstitial.", "FullScreenAd", RequestInterstitial, AdsManager::InterIsReady},
    {"RewardedInterstitial", "ads", "rewardedInterstitial.", "FullScreenAd", RequestRewardedInterstitial,
     [] { return AdsManager::ADMOB()->RewardInterIsReady(); }},
    {"AppOpen", "ads", "appOpen.", "FullScreenAd", ReturnToTheApp},
    {"FirstOpen", "ads", "interstitial.", "FullScreenAd", RequestFirstOpen, LoadsOnRequest,
     [] { AdsManager::SettingsAds().ADMOB_Android.interIds.clear(); }},
    {"Native", "nativeAds", "", "NativeAd", RequestInterstitial, LoadsOnRequest,
     [] { DataManager::UserData->setIsNonOrganic(true); }},
    {"Banner", "ads", "banner.", "BannerAd", RequestBanner},
    {"Rectangle", "ads", "rectangle.", "RectangleAd", [] { AdsManager::ShowMrec(); }},
};

// `format` points into the table above, which lasts as long as the program, so cases can be copied
// freely.
struct Case {
    const Format* format;
    Mishap mishap;
};

// GoogleTest finds this by the type's namespace and uses it to name the case in a failure message,
// so it must stay beside Case.
void PrintTo(const Case& test, std::ostream* out) {
    *out << test.format->name << " " << EnumName(test.mishap);
}

// Leaves out the pairs that cannot occur. The five full-screen formats meet all seven mishaps,
// Native meets five, and Banner and Rectangle four each, which makes 35 + 5 + 8 = 48 cases.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const Format& format : Formats) {
        for (const Mishap mishap : EnumValues<Mishap>()) {
            const bool needsAShow = mishap == Mishap::EarlyClose || mishap == Mishap::Expiry ||
                                    (mishap == Mishap::ShowFailure && format.view != "NativeAd");
            if (!needsAShow || format.coversTheScreen()) cases.push_back({&format, mishap});
        }
    }
    return cases;
}

// Gives the script that brings the mishap about. Rewarded with NoFill becomes {"ads": {"outcomes":
// {"rewarded.load": "fail"}}}. Expiry starts with an empty script, because its ad has to load and
// show normally before the test lets it expire.
std::string ScriptFor(const Format& format, Mishap mishap) {
    const auto always = [&format](const char* request, const char* outcome) {
        return json{{format.service, {{"outcomes", {{format.requests + request, outcome}}}}}}.dump();
    };
    switch (mishap) {
        case Mishap::NoFill: return always("load", "fail");
        case Mishap::NoAnswer: return always("load", "silent");
        case Mishap::ShowFailure: return always("show", "fail");
        case Mishap::EarlyClose: return always("show", "closeEarly");
        case Mishap::Expiry: return "{}";
        case Mishap::Offline: return R"({"network": "offline"})";
        case Mishap::NoConsent:
            return R"({"consent": {"outcomes": {"form": "refuse"}, "values": {"refusalForbidsAds": true}}})";
    }
    return "{}";
}

// Checks each trace a show can leave behind: suspended frames, a stopped time scale, muted sound,
// the overlay, and a last event that still says a show is under way.
void ExpectGameRunning() {
    EXPECT_FALSE(Frame::suspended());
    EXPECT_EQ(Time::scale(), 1.f);
    EXPECT_EQ(AudioListener::volume(), 1.f);
    EXPECT_FALSE(IsAdBreakUp());
    EXPECT_FALSE(IsShowUnderWay(AdsManager::LastAdEvent)) << EnumName(AdsManager::LastAdEvent);
}

class AdOutcomes : public testing::TestWithParam<Case> {};

TEST_P(AdOutcomes, LeaveTheGameRunningAndTheNextRequestIsServed) {
    const Format& format = *GetParam().format;
    const Mishap mishap = GetParam().mishap;
    // These two mishaps can make the consent check log errors, and its lines begin with this tag.
    if (mishap == Mishap::Offline || mishap == Mishap::NoConsent) AllowError("UMP ");
    if (format.name == "FirstOpen") AllowError("AdRequest loaded: ERROR");
    // Set before anything is created, so that loads made during the start already meet the mishap.
    ScriptStandIns(ScriptFor(format, mishap));
    CreateAds();
    format.prepare();
    AdmobHelper& admob = *StartAds().admob;
    if (format.name == "RewardedInterstitial") admob.RewardInterInit();
    RunFrames(3);

    // Twice, as a failure that repeats the last one must end its request too.
    for (int attempt = 0; attempt < 2; ++attempt) {
        format.request();
        if (mishap == Mishap::Expiry) {
            // The ad must be up before its lifetime is cut to zero; otherwise this would test an
            // ad that expired while waiting to be shown.
            ASSERT_TRUE(RunUntil([] { return AdsManager::LastAdEvent == AdEvent::Show; }));
            ScriptStandIns(R"({"ads": {"values": {"expirySeconds": 0}}})");
            RunFor(1.f);
            // Restored at once, so that the second attempt can load and show its ad normally
            // again.
            ScriptStandIns("{}");
        }
        // A load that gets no answer ends only by its time limit, hence the 31 seconds. Native is
        // given the shorter run.
        const bool waitsOutItsTimeLimit = mishap == Mishap::NoAnswer && format.name != "Native";
        RunFor(waitsOutItsTimeLimit ? 31.f : 6.f, 20.f);
        EXPECT_FALSE(IsInSight(format.view));
        ExpectGameRunning();
    }
    if (mishap == Mishap::NoConsent) {
        // Without consent the services must not be called at all, so no event of any name may be
        // recorded.
        EXPECT_THAT(RecordedEventNames("ads"), testing::IsEmpty());
        EXPECT_THAT(RecordedEventNames("nativeAds"), testing::IsEmpty());
    }
    // Holds for EarlyClose too, where the video was shown but not watched to its end.
    EXPECT_EQ(AdsManager::TotalRewardSuccess, 0);

    ScriptStandIns("{}");
    // Starts the service once more now that it answers, for the cases in which the first start did
    // not go through.
    admob.StartRoutine(admob.DOInit({}));
    RunFrames(3);
    // Only a request, or a timed retry, tells a format that loads ahead that the service is back.
    if (!format.isReady()) format.request();
    RunFor(2.f);
    format.request();
    ASSERT_TRUE(RunUntil([&format] { return IsInSight(format.view); }, 2.f));
    // A banner or a rectangle has no end to watch, so it just stays in sight.
    if (format.coversTheScreen() || format.view == "NativeAd") WatchAdToTheEnd();
    RunFor(2.f);
    ExpectGameRunning();
}

// The format and the mishap together name the test, as in RewardedNoFill. GoogleTest needs these
// names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Formats, AdOutcomes, testing::ValuesIn(Cases()),
                         [](const auto& test) { return test.param.format->name + EnumName(test.param.mishap); });

}  // namespace
}  // namespace Testing
