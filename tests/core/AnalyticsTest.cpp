/*
 * Runs the analytics and remote settings against scripted services and reads back what they
 * recorded. The order matters: a test first scripts the services and names the errors it expects,
 * then calls StartUp, and only then logs or fetches. Fetch gathers the outcomes in a list, so the
 * tests can tell one answer from two. FailedFetches repeats one test over a table of scripts and
 * the status that each must give.
 */
#include "core/analytics/FirebaseManager.h"
#include "core/debug/DebugMode.h"
#include "support/SavedGame.h"
#include "support/Services.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Json = nlohmann::json;
using Firebase = FirebaseManager;

struct Reporting : ::testing::Test {
    void StartUp() {
        const RemoteDefaults defaults{{"count", 3}, {"flag", true}, {"share", 0.25f}, {"word", std::string("own")}};
        const RoutineHandle check = manager.StartRoutine(Firebase::DoCheckStatus(defaults, 2.5f));
        // Waits for the routine to end, not to succeed, so the test of missing dependencies can
        // use this too.
        ASSERT_TRUE(RunUntil([&] { return !check.IsRunning(); }));
    }

    /// Every outcome that the caller hears, late ones included.
    std::vector<FirebaseStatus> Fetch() {
        std::vector<FirebaseStatus> heard;
        manager.StartRoutine(
            Firebase::DoFetchRemoteData([&](FirebaseStatus each) { heard.push_back(each); }, 12, 2.5f));
        // Listens well past the 2.5 second limit. An answer that comes after 3 seconds would still
        // be heard here if it were passed on.
        RunFor(6.f);
        return heard;
    }

    Firebase& manager = Spawn<Firebase>();
};

TEST_F(Reporting, NamesAndTextsAreCleanedAndCut) {
    // Sent before start-up, and absent from the list below: an early event is dropped, not kept
    // for later.
    Firebase::LogEvent("TooEarly");
    StartUp();
    Firebase::LogEvent("A Very-Long Event Name That Runs Over The Limit", {{"Place Ment", "Main Menu"},
                                                                           {"count", 3},
                                                                           {"ok", true},
                                                                           {"state", GameState::Play},
                                                                           {"absent", std::nullopt},
                                                                           {"long", std::string(39, 'X') + "ÄÖ"}});
    ASSERT_THAT(RecordedEventNames("analytics"), ElementsAre("a_very_long_event_name_that_runs"));
    // The event name is cut to 32 characters. The long text keeps 40: its 39 letters and the ä,
    // which takes two bytes, so the limit counts characters and not bytes. Numbers stay numbers,
    // flags and states become their names, and an absent value leaves no key.
    EXPECT_EQ(RecordedEvents("analytics", "a_very_long_event_name_that_runs")[0],
              Json({{"place_ment", "main_menu"},
                    {"count", 3},
                    {"ok", "True"},
                    {"state", "Play"},
                    {"long", std::string(39, 'x') + "ä"}}));
}

TEST_F(Reporting, DeveloperModeSilencesOnlyFreeFormEventsAndSkipsTheCache) {
    LoadSavedGame();
    StartUp();
    DebugMode::SetIsOn(true);
    Firebase::LogEvent("hidden");
    Firebase::SetUser("Rank", 2);
    Firebase::LogLevelStart(4, "Big City");
    Firebase::LogIAP("org.game.pack", IAPStatus::Click, "1", "EUR");
    Fetch();
    // Neither "hidden" nor the events that a fetch logs about itself appear. The one purchase
    // click makes two events, the second with the last part of the product id, "pack".
    EXPECT_THAT(RecordedEventNames("analytics"),
                ElementsAre("user_property", "level_start", "iap_click", "iap_click_pack"));
    EXPECT_EQ(RecordedEvents("analytics", "level_start")[0], Json({{"level", 4}, {"level_name", "big_city"}}));
    // The fetch asks for 12 hours of cache, and developer mode turns that into 0.
    EXPECT_EQ(RecordedEvents("remote", "fetch").at(0)["cacheHours"], 0);
}

TEST_F(Reporting, WithoutItsDependenciesStartUpStillEndsAndNothingIsSent) {
    ScriptStandIns(R"({"analytics": "fail"})");
    ExpectError("CheckDependencies: Unavailable");
    ExpectError("Firebase NULL");
    StartUp();
    Firebase::LogEvent("lost");
    EXPECT_THAT(Fetch(), ElementsAre(FirebaseStatus::Faulted));
    EXPECT_THAT(RecordedEventNames("analytics"), IsEmpty());
}

TEST_F(Reporting, FetchedValuesReplaceTheDefaultsOncePerRun) {
    ScriptStandIns(R"({"remote": {"values": {"settings": {"count": 4294967297, "share": "1e2", "bad": "0,5"}}}})");
    StartUp();
    EXPECT_THAT(Fetch(), ElementsAre(FirebaseStatus::Success));
    EXPECT_THAT(RecordedEventNames("analytics"),
                ElementsAre("dofetchremotedata_checking", "dofetchremotedata_fetching", "dofetchremotedata_success"));
    // 4294967297 is 2³² + 1, and the low 32 bits that remain are 1.
    EXPECT_EQ(Firebase::RemoteGetValueInt("count", 0), 1);
    EXPECT_EQ(Firebase::RemoteGetValueFloat("share", 0.f), 100.f);
    // The service sent no "flag", so the default from StartUp answers and not the false given
    // here. The call's own fallback counts only for a key that neither has, as "unknown" shows.
    EXPECT_TRUE(Firebase::RemoteGetValueBoolean("flag", false));
    EXPECT_EQ(Firebase::RemoteGetValueString("unknown", "fallback"), "fallback");

    // "0,5" with a comma is no number, so the error is logged and the caller's 7 is returned.
    ExpectError("bad Exception");
    EXPECT_EQ(Firebase::RemoteGetValueFloat("bad", 7.f), 7.f);
    ExpectError("Firebase NULL");
    EXPECT_THAT(Fetch(), ElementsAre(FirebaseStatus::Faulted));
}

using FailedFetch = std::pair<const char*, FirebaseStatus>;
struct FailedFetches : Reporting, ::testing::WithParamInterface<FailedFetch> {};

TEST_P(FailedFetches, ReportOneOutcomeAndKeepTheDefaults) {
    Json script = Json::parse(GetParam().first);
    // Indexing creates the levels that a script lacks and keeps those it has. Each failure thus
    // comes with a value of 9 that must not get through, and the default of 3 must remain.
    script["remote"]["values"]["settings"]["count"] = 9;
    ScriptStandIns(script.dump());
    ExpectError("DoFetchRemoteData");
    StartUp();
    EXPECT_THAT(Fetch(), ElementsAre(GetParam().second));
    EXPECT_EQ(Firebase::RemoteGetValueInt("count", 0), 3);
}

// A failure at once is reported as such, but the same failure after 3 seconds loses to the limit
// of 2.5 and counts as a timeout.
const FailedFetch failedFetches[] = {
    {R"({"network": {"values": {"connection": "none"}}})", FirebaseStatus::NoInternet},
    {R"({"remote": {"mode": "slow"}})", FirebaseStatus::TimeOut},
    {R"({"remote": {"mode": "fail"}})", FirebaseStatus::UnkownError},
    {R"({"remote": {"mode": "fail", "delay": 3}})", FirebaseStatus::TimeOut},
    {R"({"remote": {"outcomes": {"fetch": "throttled"}}})", FirebaseStatus::TimeOut},
    {R"({"remote": {"outcomes": {"fetch": "pending"}}})", FirebaseStatus::Pending},
    {R"({"remote": {"outcomes": {"fetch": "refused"}}})", FirebaseStatus::UnAvailable},
    {R"({"remote": {"outcomes": {"activate": "fail"}}})", FirebaseStatus::UnkownError},
};
INSTANTIATE_TEST_SUITE_P(Remote, FailedFetches, ::testing::ValuesIn(failedFetches));

}  // namespace
}  // namespace Testing
