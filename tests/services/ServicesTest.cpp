#include "data/DataManager.h"
#include "engine/storage/RecordJson.h"
#include "services/ATTHelper.h"
#include "services/AppsFlyerHelper.h"
#include "services/FirebaseRemote.h"
#include "services/InAppReview.h"
#include "services/TikTokHelper.h"
#include "services/UMP.h"
#include "support/Ads.h"

namespace Testing {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::SizeIs;

// Keeps the recorded order, so that a test can compare the whole sequence of consent steps while
// other analytics events come and go between them.
std::vector<std::string> ConsentEvents() {
    std::vector<std::string> names = RecordedEventNames("analytics");
    std::erase_if(names, [](const std::string& name) { return !name.starts_with("ump_"); });
    return names;
}

TEST(ConsentGate, WaitsForTheFormAndRefusesASecondCheckMeanwhile) {
    AdsManager& host = CreateAds();
    const RoutineHandle check = host.StartRoutine(UMP::IECheck(false));
    RunFor(5.f);
    EXPECT_TRUE(check.IsRunning());
    EXPECT_FALSE(UMP::CanRequestAds());

    ExpectError("UMP REQUIRED CHECKING --> RETURN");
    // The second routine has to end within StartRoutine itself, while the first still waits for
    // the form.
    EXPECT_FALSE(host.StartRoutine(UMP::IECheck(true)).IsRunning());
    Tap("Do not consent");
    RunFrames();
    EXPECT_FALSE(check.IsRunning());
    // Declining still ends in "ump_can_request_true": a refusal blocks ads only where the script
    // sets refusalForbidsAds, as the withdrawal test below does.
    EXPECT_THAT(ConsentEvents(), ElementsAre("ump_check", "ump_loadshow", "ump_loadshow_success", "ump_status_obtained",
                                             "ump_can_request_true"));
}

// The gate opens on failure: without a network no consent can be asked for, and ads are allowed
// after the error has been logged.
TEST(ConsentGate, LetsAdsThroughWhenItsServiceCannotBeReached) {
    ScriptStandIns(R"({"network": "offline"})");
    ExpectError("UMP UNKNOWN --> No network connection");
    CreateAds().StartRoutine(UMP::IECheck(false));
    RunFrames(3);
    EXPECT_TRUE(UMP::CanRequestAds());
    EXPECT_EQ(RecordedEvents("analytics", "ump_can_request_true").at(0)["internet"], "none");
}

TEST(ConsentGate, SkipsTheCheckWhenTrackingWasDenied) {
    ATTHelper::SetStatus(ATTStatus::DENIED);
    ExpectError("ATT DENIED");
    EXPECT_FALSE(CreateAds().StartRoutine(UMP::IECheck(false)).IsRunning());
    EXPECT_TRUE(UMP::CanRequestAds());
}

TEST(ConsentGate, StopsNewRequestsOnceConsentIsWithdrawn) {
    StartAds();
    ScriptStandIns(R"({"consent": {"values": {"refusalForbidsAds": true}}})");
    UMP::ShowPrivacyOptionsForm();
    RunFrames(3);
    Tap("Do not consent");
    // Counted after the refusal, so requests from StartAds do not matter; only those caused by the
    // two calls below could raise the number.
    const size_t before = RecordedEvents("ads", "request").size();
    AdsManager::InitBanner();
    AdsManager::ShowMrec();
    RunFor(1.f);
    EXPECT_THAT(RecordedEvents("ads", "request"), SizeIs(before));
}

// Needs CreateAds first, because the routine runs on AdsManager::instance. The nested braces
// become objects: with rewardByAd at 9 the script reads {"remote": {"mode": "ok", "values":
// {"settings": {"rewardByAd": 9}}}}. It runs a fixed 5 s and does not report whether the fetch
// ended, so callers judge by the values.
void Fetch(const json& settings, const char* mode = "ok") {
    ScriptStandIns(json{{"remote", {{"mode", mode}, {"values", {{"settings", settings}}}}}}.dump());
    AdsManager::instance->StartRoutine(FirebaseRemote::Get());
    RunFor(5.f);
}

TEST(RemoteSettings, EachKeyReachesItsOwnSetting) {
    CreateAds();
    const RemoteDefaults before = FirebaseRemote::CurrentValues();
    // A setting that is added or removed must change this number too, which keeps the list of
    // remote keys from shifting unnoticed.
    ASSERT_THAT(before, SizeIs(41));

    // Every number and text differs from every other, so that a crossed wire shows.
    json settings;
    int serial = 100;
    // The pair is taken by copy, so changing the value leaves "before" as it was. The variant's
    // held type picks the change: a bool flips, and the first setting of another kind gets 101,
    // 101.5 or "101". The half is exact in a float, so it survives the trip through JSON and back.
    for (auto [key, value] : before) {
        const auto change = [&]<class T>(T& held) {
            if constexpr (std::is_same_v<T, bool>) held = !held;
            if constexpr (std::is_same_v<T, int>) held = ++serial;
            if constexpr (std::is_same_v<T, float>) held = float(++serial) + 0.5f;
            if constexpr (std::is_same_v<T, std::string>) held = ToText(++serial);
            settings[key] = held;
        };
        std::visit(change, value);
    }
    Fetch(settings);

    // Read by the save's own field names, some of which begin with an underscore.
    const json saved = json::parse(RecordToJson(*DataManager::GameConfig));
    // at() throws if the save has the key under neither name, so a setting that is missing from
    // the save fails the test.
    for (const auto& [key, sent] : settings.items())
        EXPECT_EQ(saved.at(saved.contains(key) ? key : "_" + key), sent) << key;
}

TEST(RemoteSettings, WrongTypesAndValuesOutOfRangeFallBack) {
    CreateAds();
    AllowError("");
    GameConfig& config = *DataManager::GameConfig;
    const GameConfig before = config;
    const int rewardLevel = config.rewardLevel();
    // Three values have the wrong type and keep what was there before. Of the numbers, rewardLevel
    // 0 keeps the old level, questMission 5 becomes 90 and totalCarTraffic -3 becomes 12.
    // totalCarRace 4 is accepted, which shows that bad neighbours do not spoil a good value in the
    // same fetch.
    Fetch({{"timePlayToShowAd", "soon"},
           {"adShowInterFTUE", "many"},
           {"adInterOnStart", "perhaps"},
           {"rewardLevel", 0},
           {"questMission", 5},
           {"totalCarTraffic", -3},
           {"totalCarRace", 4}});
    EXPECT_EQ(config.timePlayToShowAd, before.timePlayToShowAd);
    EXPECT_EQ(config.adShowInterFTUE, before.adShowInterFTUE);
    EXPECT_EQ(config.adInterOnStart, before.adInterOnStart);
    EXPECT_EQ(config.rewardLevel(), rewardLevel);
    EXPECT_EQ(config.questMission(), 90.f);
    EXPECT_EQ(config.totalCarTraffic(), 12);
    EXPECT_EQ(config.totalCarRace(), 4);
}

TEST(RemoteSettings, ValuesThatComeLateAreNotApplied) {
    CreateAds();
    const RemoteDefaults before = FirebaseRemote::CurrentValues();
    ExpectError("DoFetchRemoteData TimeOut");
    Fetch({{"rewardByAd", 9}}, "slow");
    // Compares the whole set, so a late answer may not change some other setting either.
    EXPECT_EQ(FirebaseRemote::CurrentValues(), before);
}

TEST(Attribution, OnlyTheWordOrganicMakesAPlayerOrganic) {
    CreateAds();
    auto& helper = Spawn<AppsFlyerHelper>();
    for (const char* data : {R"({"af_status": "organic"})", R"({"af_status": 1})", "{}", "[]", "{broken"}) {
        // Back to organic before each case. Without this the flag would still be set from the case
        // before, and the check after it would prove nothing.
        helper.onConversionDataSuccess(R"({"af_status": "Organic"})");
        helper.onConversionDataSuccess("");
        EXPECT_FALSE(DataManager::UserData->isNonOrganic());
        helper.onConversionDataSuccess(data);
        EXPECT_TRUE(DataManager::UserData->isNonOrganic()) << data;
    }
}

// The made-up id has the 8-4-4-4-12 shape of a UUID. It must outlast the moment when the service
// gets an id of its own, or one player would be counted as two.
TEST(Attribution, MakesUpAUserIdOnceWhenTheServiceHasNone) {
    const std::string id = AppsFlyerHelper::UserId();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    ScriptStandIns(R"({"attribution": {"values": {"installId": "later"}}})");
    EXPECT_EQ(AppsFlyerHelper::UserId(), id);
}

TEST(Marketing, SendsOnlyWhatItKnowsOfAnImpression) {
    TikTokHelper::LogRevenue(AdType::MrecOpen, "unit", {}, {});
    TikTokHelper::LogRevenue(AdType::AppOpen, "unit", Platform::AdValue{1234567, {}, "EUR"},
                             Platform::AdResponseInfo{});
    TikTokHelper::LogRevenue(AdType::NativeInter, "unit", {},
                             *AdResponseData::Parse(R"({"responseId": "r", "adSourceName": "Plugin"})"));
    const auto sent = RecordedEvents("marketing", "ad_revenue");
    ASSERT_THAT(sent, SizeIs(3));
    // Compared as a whole object: with neither a value nor a response, the event carries these
    // four fields and no empty placeholders for the rest.
    EXPECT_EQ(sent[0], (json{{"event_id", "EVENT_ID"},
                             {"device_ad_mediation_platform", "admob_sdk"},
                             {"ad_unit_id", "unit"},
                             {"ad_format", "mrecopen"}}));
    EXPECT_EQ(sent[1]["ad_format"], "app open ad");
    EXPECT_EQ(sent[1]["value"], 1234567);
    EXPECT_EQ(sent[1]["ad_source_instance_name"], "unknown");
    EXPECT_EQ(sent[2]["ad_source_name"], "Plugin");
}

TEST(InAppReview, TriesAgainAfterAFailedRequestButPromptsOnlyOnceEvenIfItsSceneGoes) {
    ScriptStandIns(R"({"reviews": {"outcomes": {"request": ["fail"]}}})");
    ExpectError("Handle error when loading review prompt");
    std::vector<bool> results;
    const auto review = [&results] {
        InAppReview::Review([&results](bool launched) { results.push_back(launched); });
        RunFrames(5);
    };
    review();
    review();
    // The object goes while the review is under way, before CloseReview is tapped. Three calls
    // must still come to one failure, one success and a single launch.
    Destroy(InAppReview::instance->object());
    Tap("CloseReview");
    review();
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_THAT(RecordedEvents("reviews", "launch"), SizeIs(1));
}

}  // namespace
}  // namespace Testing
