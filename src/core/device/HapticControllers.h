#pragma once

#include <optional>

#include "core/device/HapticFeedback.h"
#include "platform/device/Vibrator.h"

/// Turns an impact style into a vibration. Off Android, and after a failed start, it does nothing.
namespace Base::AndroidHapticController {

void PlayImpact(ImpactStyle style);
/// For systems of version 26 and later; nothing for an unknown style.
std::optional<Platform::VibrationEffect> CreateModernEffect(ImpactStyle style);
/// Milliseconds, for older systems; 0 for an unknown style.
int64_t GetLegacyDuration(ImpactStyle style);

}  // namespace Base::AndroidHapticController

namespace Base::iOSHapticController {
inline void PlayImpact(ImpactStyle) {}
}  // namespace Base::iOSHapticController
