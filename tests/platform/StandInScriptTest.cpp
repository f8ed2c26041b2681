#include "app/Application.h"
#include "engine/base/InputError.h"
#include "engine/host/App.h"
#include "engine/host/TemporaryFolder.h"
#include "engine/storage/Files.h"
#include "platform/ads/MobileAds.h"
#include "platform/standin/EventLog.h"
#include "support/Services.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(StandInScript, AMistakeIsNamedWithItsPlace) {
    for (const auto& [script, message] : {
             // Only the first entry spells out std::pair; it gives the list its type, and the bare
             // braces after it convert to that.
             std::pair{"[1", "file: "},
             {"[]", "at /: expected an object"},
             {R"({"adds": "ok"})", "at /adds: expected one of"},
             {R"({"ads": "broken"})", "at /ads: expected one of: ok, slow"},
             {R"({"ads": {"delay": -1}})", "at /ads/delay"},
             {R"({"ads": {"outcomes": {"banner.load": ["ok", "watch"]}}})", "at /ads/outcomes/banner.load/1"},
             {R"({"ads": {"values": {"rewardedSeconds": "2"}}})", "expected a value of type number"},
             {R"({"ads": {"values": {"rewardedSeconds": 1e308}}})",
              "at /ads/values/rewardedSeconds: expected a number"},
             {R"({"updates": {"values": {"versionCode": -3e9}}})", "at /updates/values/versionCode: expected a number"},
         }) {
        EXPECT_THAT([&] { ScriptStandIns(script, "file"); }, ThrowsMessage<InputError>(HasSubstr(message)));
    }
}

TEST(StandInScript, ARejectedFileLeavesTheLastRunsEventsAsTheyWere) {
    const std::string earlier = R"({"service": "analytics", "event": "earlier run", "data": {}})"
                                "\n";
    Files::Write(Platform::EventLog::file(), earlier);
    const auto path = App::dataFolder / "services.json";
    for (const auto& [script, message] : {
             // The script is a std::string here, unlike in the table above, because the last one
             // is put together at run time: 100,000 nested arrays, which must end in an error
             // message and not in an exhausted stack.
             std::pair{std::string(R"({"ads": )"), "services.json: "},
             {R"({"adds": "ok"})", "at /adds: expected one of"},
             {R"({"ads": {"values": {"rewardedSeconds": )" + std::string(100'000, '[') + std::string(100'000, ']') +
                  "}}}",
              "nested deeper than 64 levels"},
         }) {
        Files::Write(path, script);
        EXPECT_THAT([&] { Platform::InstallStandIns(path); }, ThrowsMessage<InputError>(HasSubstr(message)));
        EXPECT_EQ(Files::Read(Platform::EventLog::file()), earlier) << message;
    }
}

TEST(StandInScript, ARejectedFileMakesNoDataFolder) {
    const TemporaryFolder scratch;
    const auto path = scratch.path() / "services.json";
    for (const char* script : {R"({"ads": )", R"({"adds": "ok"})"}) {
        Files::Write(path, script);
        // The data folder is two levels below scratch and neither level exists yet. Looking for
        // the upper one, "new", also catches a set-up that made only the parent before it read the
        // script.
        EXPECT_THROW(SetUpApplication({.dataFolder = scratch.path() / "new" / "data", .servicesFile = path}),
                     InputError)
            << script;
        EXPECT_FALSE(std::filesystem::exists(scratch.path() / "new")) << script;
    }
}

TEST(StandInScript, OutcomesAreTakenInTurnAndAnsweredOnLaterFramesEvenWhilePaused) {
    ScriptStandIns(R"({"ads": {"outcomes": {"rewarded.load": ["slow", "silent", "fail"]}}})");
    Time::setScale(0.f);
    std::vector<std::string> answers;
    // Four loads meet three outcomes. "a" is slow and so answers last, "b" is silent and gives no
    // answer, "c" fails, and "d" finds the list used up and loads normally.
    for (const char* unit : {"a", "b", "c", "d"}) {
        Platform::Get<Platform::MobileAds>().Load(Platform::FullScreenFormat::Rewarded, unit, [&, unit](auto ad, auto) {
            answers.push_back(unit + std::string(ad ? " loaded" : " failed"));
        });
    }
    EXPECT_THAT(answers, testing::IsEmpty());
    RunFor(5.f);
    EXPECT_THAT(answers, ElementsAre("c failed", "d loaded", "a loaded"));
}

TEST(StandInScript, ADelayTooLongToCountIsAnHour) {
    ScriptStandIns(R"({"ads": {"delay": 1e308}})");
    bool answered = false;
    Platform::Get<Platform::MobileAds>().Load(Platform::FullScreenFormat::Rewarded, "a",
                                              [&answered](auto, auto) { answered = true; });
    // At 3 frames a second this is 10,797 frames, one second short of the hour. The 6 frames after
    // it pass the 3,600 s mark.
    RunFor(3599.f, 3.f);
    EXPECT_FALSE(answered);
    RunFor(2.f, 3.f);
    EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace Testing
