/*
 * Plays an impact as a vibration on Android, as an effect on newer systems and as a plain duration
 * on older ones. The device is asked once for its abilities, and every later call relies on that
 * answer. Exceptions from the platform are logged and go no further, so a caller need not handle
 * them.
 */
#include "core/device/HapticControllers.h"

#include "engine/host/App.h"

namespace Base::AndroidHapticController {
namespace {

using Platform::PredefinedVibration;
using Platform::Vibrator;

constexpr int FirstVersionWithEffects = 26;

struct Abilities {
    bool hasVibrator = false;
    bool hasEffects = false;
};

Abilities AskDevice() {
    if (App::operatingSystem != App::OperatingSystem::Android) return {};
    try {
        const Vibrator& vibrator = Platform::Get<Vibrator>();
        return {vibrator.HasVibrator(), vibrator.SystemVersion() >= FirstVersionWithEffects};
    } catch (const std::exception& error) {
        Log::Error("Tarvel: Error initializing AndroidHapticController. Haptics will be disabled. Exception: {}",
                   error.what());
        return {};
    }
}

}  // namespace

void PlayImpact(ImpactStyle style) {
    // Initialised on the first call and kept for the life of the process; after a failed start the
    // device is not asked again and each call returns below.
    static const Abilities device = AskDevice();
    if (!device.hasVibrator) return;
    try {
        if (device.hasEffects) {
            if (const auto effect = CreateModernEffect(style)) Platform::Get<Vibrator>().Vibrate(*effect);
        } else if (const int64_t duration = GetLegacyDuration(style)) {
            Platform::Get<Vibrator>().Vibrate(duration);
        }
    } catch (const std::exception& error) {
        Log::Error("Tarvel: Error playing haptic feedback. Style: {}. Exception: {}", style, error.what());
    }
}

std::optional<Platform::VibrationEffect> CreateModernEffect(ImpactStyle style) {
    switch (style) {
        case ImpactStyle::Light: return PredefinedVibration::Tick;
        case ImpactStyle::Medium: return PredefinedVibration::Click;
        case ImpactStyle::Heavy: return PredefinedVibration::HeavyClick;
        case ImpactStyle::Rigid: return Platform::Waveform{{0, 20}, {0, 255}};
        // The two lists pair up as duration and strength: 15 ms at 128, a pause of 5 ms, then 20
        // ms at 180.
        case ImpactStyle::Soft: return Platform::Waveform{{0, 15, 5, 20}, {0, 128, 0, 180}};
    }
    return std::nullopt;
}

int64_t GetLegacyDuration(ImpactStyle style) {
    // The order follows the values of ImpactStyle, from Light at 0 with 10 to Soft at 4 with 25,
    // so both must change together.
    constexpr int64_t byStyle[] = {10, 20, 30, 35, 25};
    // The cast turns a negative value into a huge one, so a single comparison rejects both ends.
    return size_t(style) < std::size(byStyle) ? byStyle[size_t(style)] : 0;
}

}  // namespace Base::AndroidHapticController
