/*
 * Stands in for the vibrator by writing each vibration to the event log instead of moving
 * anything. Both Vibrate overloads describe their effect as data and meet in one private method,
 * which may refuse.
 */
#pragma once

#include "platform/device/Vibrator.h"
#include "platform/standin/StandIn.h"

namespace Platform {

/// Records each vibration as "vibrate".
class VibratorStandIn : public Vibrator, StandIn {
public:
    VibratorStandIn()
        : StandIn({.name = "vibrator",
                   .requests = {{"vibrate", {}}},
                   .values = {{"present", true}, {"systemVersion", 33}}}) {}

    bool HasVibrator() const override {
        // Here the service's general mode decides, not the outcomes scripted for "vibrate".
        if (mode().failed()) throw std::runtime_error("The vibrator service does not answer");
        return Value<bool>("present");
    }

    int SystemVersion() const override { return Value<int>("systemVersion"); }

    void Vibrate(int64_t milliseconds) override { Shake({{"milliseconds", milliseconds}}); }

    void Vibrate(const VibrationEffect& effect) override {
        if (const auto* wave = std::get_if<Waveform>(&effect)) {
            Shake({{"timings", wave->timings}, {"amplitudes", wave->amplitudes}});
        } else {
            Shake({{"effect", Engine::EnumName(std::get<PredefinedVibration>(effect))}});
        }
    }

private:
    void Shake(const Json& data) {
        // Only an outcome scripted for "vibrate" can refuse, since neither the mode nor the
        // network is asked. The throw comes before the record, so a refused vibration leaves no
        // line.
        if (NextScriptedOutcome("vibrate").value_or(Outcome{}).failed()) throw std::runtime_error("Vibration refused");
        Record("vibrate", data);
    }
};

}  // namespace Platform
