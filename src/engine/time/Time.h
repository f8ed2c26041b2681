#pragma once

#include <cstdint>

/// The clocks, in seconds. Game time follows the time scale; real time does not. Both move only from frame to frame.
namespace Engine::Time {

inline constexpr float MaxFrameTime = 1.f / 3.f;
inline constexpr float DefaultFixedStep = 0.02f;

/// Game time of this frame, or the fixed step inside one.
float delta();
/// Game time since the start; inside a fixed step, the time of that step.
float now();
float realDelta();
float realNow();
/// The frame's real length, also while the frame loop is suspended.
float hostDelta();
int frameCount();

float scale();
/// Takes effect from the next frame. Never below 0.
void setScale(float value);
/// Whether game time stands still: a time scale of 0, as something over the whole game sets while it lasts.
bool IsPaused();

float fixedStep();
void setFixedStep(float value);
bool inFixedStep();
/// How far game time has run past the last fixed step, as a share of one step.
float fixedFraction();

// For the frame loop and the routines.
void BeginFrame(float realLength, bool suspended);
/// Enters the next fixed step if one is due, else leaves the fixed steps.
bool EnterFixedStep();
double preciseNow();
double preciseRealNow();

}  // namespace Engine::Time

/// Local date and time, in ticks of 100 ns since the start of year 1.
namespace Engine::WallClock {

inline constexpr int64_t TicksPerSecond = 10'000'000;

struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

int64_t ticks();
DateTime ToDateTime(int64_t ticks);
int64_t ToTicks(DateTime dateTime);
inline DateTime now() {
    return ToDateTime(ticks());
}

/// Leaves the machine's clock: from here on the wall clock starts at `start` and moves with the frames.
void SetVirtual(int64_t start);
/// Moves a virtual wall clock on, as while the app is in the background.
void Advance(double seconds);

}  // namespace Engine::WallClock
