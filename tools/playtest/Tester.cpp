/*
 * Works the game as a person would: input goes to the engine first, then frames run so that the
 * game can react to it. Waits, presses, taps and drags all come down to `RunFrame`, which passes
 * the same frame length each time. The constructor takes over the log's sink, and an error caught
 * there is thrown once the frame is over.
 */
#include "playtest/Tester.h"

#include "engine/host/App.h"
#include "engine/host/Keyboard.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Inspect.h"

namespace Playtest {
namespace {

using Phase = PointerEvent::Phase;

constexpr float PressTime = 0.05f;  ///< seconds for which a key or a tap stays down
constexpr float DragTime = 0.3f;
constexpr float ArrivalTime = 2.f;  ///< seconds that a target gets to come within reach

void FeedMainPointer(Phase phase, Vec2 point) {
    Input::FeedPointer({App::isMobile() ? 0 : PointerEvent::Mouse, phase, point});
}

}  // namespace

Tester::Tester(float framesPerSecond) : frameLength(1.f / framesPerSecond) {
    Log::SetSink([this](Log::Level level, std::string_view text) {
        if (level != Log::Level::Error) return Log::Print(level, text);
        // An allowed error is not even printed; of the others, the first is kept for the
        // `Failure`.
        if (std::ranges::any_of(allowedErrors, [text](const std::string& part) { return Contains(text, part); }))
            return;
        Log::Print(level, text);
        if (firstError.empty()) firstError = text;
    });
}

Tester::~Tester() {
    // The sink holds `this`, so it has to go before the tester does.
    Log::SetSink(Log::Print);
}

void Tester::CheckLog() {
    if (!firstError.empty()) throw Failure("the game logged an error: " + std::exchange(firstError, {}));
}

void Tester::RunFrame() {
    if (hasQuit) throw Failure("the game has quit");
    if (eachFrame) eachFrame();
    Frame::Run(frameLength);
    ++frameCount;
    CheckLog();
    if (App::quitRequested()) Quit();
}

void Tester::Wait(float seconds) {
    // Ends early and quietly once the game has quit, whereas `WaitUntil` would run into the throw
    // in `RunFrame`.
    for (int frames = RoundToInt(seconds / frameLength); frames > 0 && !hasQuit; --frames) RunFrame();
}

bool Tester::WaitUntil(const std::function<bool()>& condition, float limit) {
    for (int frames = RoundToInt(limit / frameLength); !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrame();
    }
    return true;
}

void Tester::Press(Key key) {
    Keyboard::Set(key, true);
    // At 5 frames a second, 0.05 s would round to no frame, and the key would be up again before
    // the game had run.
    Wait(std::max(PressTime, frameLength));
    Keyboard::Set(key, false);
    Wait(frameLength);
}

Vec2 Tester::Find(const std::string& target) {
    Inspect::TapTarget found;
    if (!WaitUntil([&] { return (found = Inspect::FindTapTarget(target)).point.has_value(); }, ArrivalTime))
        throw Failure(fmt::format("\"{}\" {}", target, found.problem));
    return *found.point;
}

bool Tester::TapIfThere(std::string_view target) {
    const std::optional<Vec2> point = Inspect::FindTapTarget(target).point;
    if (point) Tap(*point);
    return point.has_value();
}

void Tester::Hold(Vec2 point, float seconds) {
    FeedMainPointer(Phase::Down, point);
    Wait(std::max({seconds, PressTime, frameLength}));
    FeedMainPointer(Phase::Up, point);
    Wait(frameLength);
}

void Tester::Drag(Vec2 from, Vec2 to) {
    // Rounded up, so there is at least one move to divide by. At 8 frames a second, 2.4 becomes 3,
    // with points at 0, 1/3, 2/3 and 1 of the way.
    const int moves = CeilToInt(DragTime / frameLength);
    for (int i = 0; i <= moves; ++i) {
        FeedMainPointer(i == 0 ? Phase::Down : Phase::Move, Lerp(from, to, float(i) / float(moves)));
        Wait(frameLength);
    }
    FeedMainPointer(Phase::Up, to);
    Wait(frameLength);
}

void Tester::Touch(const std::string& target) {
    // Numbers start at 1, which keeps further fingers apart from the main pointer's 0 on a phone.
    const Finger& finger = fingers.emplace_back(target, ++lastFinger, Find(target));
    Input::FeedPointer({finger.pointer, Phase::Down, finger.point});
    RunFrame();
}

void Tester::Lift(const std::string& target) {
    const auto finger = std::ranges::find(fingers, target, &Finger::target);
    if (finger == fingers.end()) throw Failure(fmt::format("no finger is on \"{}\"", target));
    Input::FeedPointer({finger->pointer, Phase::Up, finger->point});
    fingers.erase(finger);
    RunFrame();
}

void Tester::Background(float seconds) {
    App::NotifyPause(true);
    // No frame runs during the pause, so `elapsed` grows only by the one after it.
    WallClock::Advance(seconds);
    App::NotifyPause(false);
    RunFrame();
}

void Tester::Quit() {
    if (std::exchange(hasQuit, true)) return;
    App::NotifyQuit();
    // No frame follows that could still report an error logged while quitting.
    CheckLog();
}

}  // namespace Playtest
