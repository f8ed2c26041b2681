#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "engine/base/Enum.h"
#include "platform/Service.h"

namespace Platform {

enum class PredefinedVibration { Tick, Click, HeavyClick };
NAME_ENUM(PredefinedVibration, Tick, Click, HeavyClick)

/// Played once.
struct Waveform {
    std::vector<int64_t> timings;  ///< milliseconds
    std::vector<int> amplitudes;   ///< 0..255
};

using VibrationEffect = std::variant<PredefinedVibration, Waveform>;

/// The device's vibrator. Any call may throw.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    virtual bool HasVibrator() const = 0;
    /// The system's version number; effects exist from 26.
    virtual int SystemVersion() const = 0;
    virtual void Vibrate(int64_t milliseconds) = 0;
    virtual void Vibrate(const VibrationEffect& effect) = 0;
};

}  // namespace Platform
