#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/Prelude.h"
#include "engine/input/Input.h"

namespace Playtest {
using namespace Content;

/// Why a step failed. The script's runner adds the line.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Someone at the game: a clock that runs it, hands that work it, and an eye on its log. An error that was not allowed
/// is a `Failure` at the end of its frame.
class Tester {
public:
    /// Runs before every frame, while it is set.
    Action eachFrame;
    /// Of the run; whatever plays the part of a person draws its own numbers from it.
    uint64_t seed = 1;

    explicit Tester(float framesPerSecond);
    Tester(const Tester&) = delete;
    ~Tester();

    void RunFrame();
    /// Seconds of frames so far, also of those in which an outside view held the game still.
    double elapsed() const { return double(frameCount) * frameLength; }
    /// Seconds of real time.
    void Wait(float seconds);
    /// False if `condition` has not come true within `limit` seconds.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float limit);

    void Press(Key key);
    /// Where a visible label or a named object takes taps. Gives a sliding panel a moment to arrive.
    Vec2 Find(const std::string& target);
    /// Taps the target if it takes taps right now.
    bool TapIfThere(std::string_view target);
    /// Pixels from the window's lower left corner.
    void Tap(Vec2 point) { Hold(point, 0.f); }
    void Hold(Vec2 point, float seconds);
    void Drag(Vec2 from, Vec2 to);
    /// Puts down a further finger, which stays until it is lifted.
    void Touch(const std::string& target);
    void Lift(const std::string& target);

    void Background(float seconds);
    /// As by closing the window. Does nothing the second time.
    void Quit();

    void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }

private:
    struct Finger {
        std::string target;
        int pointer = 0;
        Vec2 point;
    };

    void CheckLog();

    float frameLength;
    int frameCount = 0;
    std::vector<std::string> allowedErrors;
    std::string firstError;
    std::vector<Finger> fingers;
    int lastFinger = 0;
    bool hasQuit = false;
};

}  // namespace Playtest
