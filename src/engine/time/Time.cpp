/*
 * Keeps the frame clocks and a wall clock. BeginFrame advances real and game time; the caller then
 * repeats EnterFixedStep until it returns false, and each true moves the fixed clock on by one
 * step. While a step is open, delta and now answer from the fixed clock. The wall clock gives
 * local system time, or a virtual time that BeginFrame moves on.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

namespace Engine::Time {
namespace {

/// Keeps a step that ends exactly with the frame from slipping into the next one by a rounding error.
constexpr double StepSlack = 1e-6;
constexpr float ShortestFixedStep = 1e-4f;

struct Clocks {
    double game = 0;
    double real = 0;
    double fixed = 0;
    float gameDelta = 0.f;
    float realDelta = 0.f;
    float hostDelta = 0.f;
    float scale = 1.f;
    float fixedStep = DefaultFixedStep;
    // Kept apart from fixedStep so that setFixedStep during a step does not change that step's
    // delta.
    float lastFixedStep = DefaultFixedStep;
    int frame = 0;
    bool inFixedStep = false;
} clocks;

}  // namespace

float delta() {
    return clocks.inFixedStep ? clocks.lastFixedStep : clocks.gameDelta;
}
float now() {
    return float(clocks.inFixedStep ? clocks.fixed : clocks.game);
}
float realDelta() {
    return clocks.realDelta;
}
float realNow() {
    return float(clocks.real);
}
float hostDelta() {
    return clocks.hostDelta;
}
int frameCount() {
    return clocks.frame;
}
double preciseNow() {
    return clocks.game;
}
double preciseRealNow() {
    return clocks.real;
}

float scale() {
    return clocks.scale;
}
void setScale(float value) {
    // A negative scale becomes 0, which counts as paused.
    clocks.scale = std::max(0.f, value);
}
bool IsPaused() {
    return clocks.scale == 0.f;
}

float fixedStep() {
    return clocks.fixedStep;
}
void setFixedStep(float value) {
    // A step of zero would let EnterFixedStep return true without end and make fixedFraction
    // divide by zero.
    clocks.fixedStep = std::max(ShortestFixedStep, value);
}
bool inFixedStep() {
    return clocks.inFixedStep;
}
float fixedFraction() {
    return std::clamp(float(clocks.game - clocks.fixed) / clocks.fixedStep, 0.f, 1.f);
}

void BeginFrame(float realLength, bool suspended) {
    // The wall clock gets the full length, while the clocks below see it cut to MaxFrameTime.
    WallClock::Advance(realLength);
    clocks.hostDelta = std::clamp(realLength, 0.f, MaxFrameTime);
    clocks.realDelta = suspended ? 0.f : clocks.hostDelta;
    clocks.gameDelta = clocks.realDelta * clocks.scale;
    clocks.real += clocks.realDelta;
    clocks.game += clocks.gameDelta;
    ++clocks.frame;
}

bool EnterFixedStep() {
    // A frame without game time gives no steps. With a step of 0.02 and game at 0.05, fixed goes
    // from 0 to 0.02 and 0.04; the third call returns false, and fixedFraction is then 0.5.
    clocks.inFixedStep = clocks.gameDelta > 0.f && clocks.fixed + clocks.fixedStep <= clocks.game + StepSlack;
    if (clocks.inFixedStep) {
        clocks.lastFixedStep = clocks.fixedStep;
        clocks.fixed += clocks.fixedStep;
    }
    return clocks.inFixedStep;
}

}  // namespace Engine::Time

namespace Engine::WallClock {
namespace {

using namespace std::chrono;
using Ticks = duration<int64_t, std::ratio<1, TicksPerSecond>>;

constexpr sys_days FirstDay = year{1} / January / 1;

// Empty means the system clock, so 0 remains a valid virtual time.
std::optional<int64_t> virtualTicks;

}  // namespace

int64_t ticks() {
    if (virtualTicks) return *virtualTicks;
    const auto utc = time_point_cast<Ticks>(system_clock::now());
    const std::time_t unixTime = system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&unixTime, &local);
    return (utc + seconds{local.tm_gmtoff} - FirstDay).count();
}

DateTime ToDateTime(int64_t ticks) {
    // Floor, not truncation, keeps the time of day from going negative: tick -1 belongs to the day
    // before FirstDay.
    const days wholeDays = floor<days>(Ticks{ticks});
    const year_month_day date{FirstDay + wholeDays};
    const hh_mm_ss time{Ticks{ticks} - wholeDays};
    return {int(date.year()),          int(unsigned(date.month())), int(unsigned(date.day())),
            int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count())};
}

int64_t ToTicks(DateTime at) {
    // A day past the end of its month runs over: 30 February 2023 becomes 2 March.
    const sys_days date = year{at.year} / at.month / at.day;
    return Ticks{date - FirstDay + hours{at.hour} + minutes{at.minute} + seconds{at.second}}.count();
}

void SetVirtual(int64_t start) {
    virtualTicks = start;
}

void Advance(double length) {
    if (virtualTicks) *virtualTicks += std::llround(length * TicksPerSecond);
}

}  // namespace Engine::WallClock
