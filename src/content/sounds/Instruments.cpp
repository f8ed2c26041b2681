/*
 * Builds voices as mutable lambdas that own their oscillators, noise and filters, so phase and
 * filter state carry over from one sample to the next. A call makes one sample by shaping a raw
 * waveform with envelopes of t. A voice therefore has to be called in step with the sample rate,
 * and playing it again from the start needs a newly made one.
 */
#include "content/sounds/Instruments.h"

#include <array>
#include <cmath>

namespace Content::Synth {

Voice Chime(float note, float decay) {
    return [=, f = NoteFrequency(note), partials = std::array<Oscillator, 3>{}](float t) mutable {
        const float tone = partials[0].Sine(f) + 0.4f * partials[1].Sine(2.f * f) * Decay(t, decay * 0.7f) +
                           0.2f * partials[2].Sine(4.2f * f) * Decay(t, decay * 0.25f);
        return tone * Strike(t, 0.002f, decay);
    };
}

Voice Mallet(float note, float decay) {
    return [=, f = NoteFrequency(note), body = Oscillator(), knock = Oscillator()](float t) mutable {
        return (body.Sine(f) + 0.35f * knock.Sine(3.9f * f) * Decay(t, 0.012f)) * Strike(t, 0.002f, decay);
    };
}

Voice Pluck(float note, float decay) {
    return [=, f = NoteFrequency(note), string = Oscillator(), filter = Filter()](float t) mutable {
        const float level = Strike(t, 0.002f, decay);
        // The cutoff follows the square of the level, from 9.5 f at the peak down to 1.5 f, so the
        // brightness fades sooner than the loudness.
        return filter.LowPass(string.Saw(f), f * (1.5f + 8.f * level * level), 1.2f) * level;
    };
}

Voice Brass(float note, float length) {
    return [=, f = NoteFrequency(note), a = Oscillator(), b = Oscillator(), filter = Filter()](float t) mutable {
        const float level = Gate(t, length, 0.015f, length * 0.4f);
        // The detuning makes the saws beat: at 440 Hz they run at 438.7 and 441.3 Hz, about 2.6
        // beats a second. The cutoff opens with the level, up to 3700 Hz.
        return filter.LowPass(a.Saw(f * 0.997f) + b.Saw(f * 1.003f), 500.f + 3200.f * level) * 0.5f * level;
    };
}

Voice Thump(float from, float to, float decay) {
    return [=, skin = Oscillator()](float t) mutable {
        // The pitch settles faster than the loudness. From 190 to 50 Hz with a decay of 0.08, it
        // has reached about 101 Hz after 0.024 s.
        return skin.Sine(to + (from - to) * Decay(t, decay * 0.3f)) * Strike(t, 0.001f, decay);
    };
}

Voice Hiss(float frequency, float resonance, float decay, std::uint32_t seed) {
    return [=, noise = Noise(seed), filter = Filter()](float t) mutable {
        return filter.BandPass(noise.Next(), frequency, resonance) * Strike(t, 0.0007f, decay);
    };
}

Voice Whoosh(float from, float to, float length) {
    return [=, noise = Noise(7), filter = Filter()](float t) mutable {
        // Attack and release add up to the whole length, so the level peaks at 45% of it and never
        // holds.
        const float level = Gate(t, length, length * 0.45f, length * 0.55f);
        // The sweep is geometric, equal ratios in equal times: from 400 to 4000 Hz it passes 1265
        // Hz halfway. Both ends must be above zero.
        return filter.BandPass(noise.Next(), from * std::pow(to / from, t / length), 1.6f) * level * level;
    };
}

Voice Clang(float frequency, float decay) {
    return [=, partials = std::array<Oscillator, 5>{}](float t) mutable {
        constexpr std::array ratios{1.f, 1.59f, 2.31f, 3.43f, 4.87f};
        float sum = 0.f;
        for (std::size_t i = 0; i < ratios.size(); ++i) {
            // Higher partials die sooner: the one at 4.87 lasts less than half as long as the
            // lowest. No attack is needed, as a sine starts at zero.
            sum += partials[i].Sine(frequency * ratios[i]) * Decay(t, decay / std::sqrt(ratios[i]));
        }
        return sum * 0.3f;
    };
}

}  // namespace Content::Synth
