/*
 * Runs the test program: it steps frames by hand and turns the log into part of each test's
 * verdict. Record receives the log lines and fails the test on an error that was not allowed.
 * ExpectError both allows an error and awaits it, and ErrorWatcher fails a test that ends while
 * one is still awaited.
 */
#include "support/Fixture.h"

#include "app/Application.h"
#include "engine/host/TemporaryFolder.h"
#include "engine/scene/Frame.h"

namespace Testing {
namespace {

std::vector<std::string> logLines;
std::vector<std::string> allowedErrors;
std::vector<std::string> awaitedErrors;

void Record(Log::Level level, std::string_view text) {
    logLines.emplace_back(text);
    const auto matches = [text](const std::string& part) { return Contains(text, part); };
    if (level != Log::Level::Error) return Log::Print(level, text);
    // One logged line settles every awaited text that it contains, even when the same text is
    // awaited twice.
    std::erase_if(awaitedErrors, matches);
    if (std::ranges::none_of(allowedErrors, matches)) ADD_FAILURE() << "Unexpected error: " << text;
}

class ErrorWatcher : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        // exchange empties the list, so a missing error is reported once and does not carry over
        // into the next test.
        for (const std::string& text : std::exchange(awaitedErrors, {}))
            ADD_FAILURE() << "No error was logged with: " << text;
    }
};

}  // namespace

void RunFrames(int count, float framesPerSecond) {
    for (int i = 0; i < count; ++i) Frame::Run(1.f / framesPerSecond);
}

void RunFor(float seconds, float framesPerSecond) {
    RunFrames(RoundToInt(seconds * framesPerSecond), framesPerSecond);
}

bool RunUntil(const std::function<bool()>& condition, float limit) {
    // The condition is tested before the first frame and again after the last: a limit of 1 s
    // allows 60 frames and 61 tests.
    for (int frames = RoundToInt(limit * 60.f); !condition(); --frames) {
        if (frames == 0) return false;
        RunFrames();
    }
    return true;
}

void ExpectError(std::string text) {
    awaitedErrors.push_back(text);
    AllowError(std::move(text));
}

void AllowError(std::string text) {
    allowedErrors.push_back(std::move(text));
}

int LogCount(std::string_view text) {
    return int(std::ranges::count_if(logLines, [text](const std::string& line) { return Contains(line, text); }));
}

}  // namespace Testing

int main(int argc, char** argv) {
    using namespace Engine;
    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership of the watcher.
    testing::UnitTest::GetInstance()->listeners().Append(new Testing::ErrorWatcher);
    // Set before SetUpApplication, so that errors during set-up are recorded as well.
    Log::SetSink(Testing::Record);

    const TemporaryFolder data;
    // A fixed virtual date keeps results the same on any day; the age gate test counts its years
    // back from 2026.
    WallClock::SetVirtual(WallClock::ToTicks({2026, 6, 1, 12}));
    SetUpApplication({.dataFolder = data.path()});
    return RUN_ALL_TESTS();
}
