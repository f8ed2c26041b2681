#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"

/// A small synthesiser: oscillators, noise, filters and envelopes, mixed on a track.
namespace Content::Synth {

constexpr int SampleRate = 44100;

/// The frequency in Hz of a MIDI note number (69 is the A of 440 Hz).
float NoteFrequency(float note);

/// Falls from 1 to about a third in `time` seconds.
float Decay(float t, float time);
/// Rises for `attack` seconds, then decays.
float Strike(float t, float attack, float decay);
/// Rises for `attack` seconds, holds, and falls to silence over the last `release` seconds of `length`.
float Gate(float t, float length, float attack, float release);

/// Each call advances one sample, so the frequency (Hz) may glide. Use one waveform per oscillator.
class Oscillator {
public:
    float Sine(float frequency);
    float Saw(float frequency);
    float Square(float frequency);

private:
    float Advance(float frequency);

    float phase = 0.f;  ///< 0..1
};

/// White noise from a generator of its own, so that making a sound never disturbs the game's random numbers.
class Noise {
public:
    explicit Noise(std::uint32_t seed = 1) : state(seed * 2654435761u + 1u) {}

    float Next();  ///< -1..1
    float Range(float low, float high) { return low + (high - low) * (Next() * 0.5f + 0.5f); }

private:
    std::uint32_t state;
};

/// A two-pole state-variable filter whose cutoff (Hz) may change with every sample.
class Filter {
public:
    float LowPass(float input, float cutoff, float resonance = 0.7f);
    float BandPass(float input, float cutoff, float resonance = 0.7f);
    float HighPass(float input, float cutoff, float resonance = 0.7f);

private:
    void Step(float input, float cutoff, float resonance);

    float tunedTo = -1.f, gain = 0.f;
    float bandState = 0.f, lowState = 0.f;
    float low = 0.f, band = 0.f;
};

/// A sound as a function of the seconds since its start, called once per sample and in order.
using Voice = std::function<float(float t)>;

/// Mono samples under construction. On a loop, whatever runs past the end wraps to the start, so there is no seam.
class Track {
public:
    static Track Once(float seconds) { return Track(seconds, false); }
    static Track Loop(float seconds) { return Track(seconds, true); }

    float Length() const;

    /// Mixes a voice in. Its last milliseconds are faded, so that cutting it off does not click.
    Track& Add(float start, float duration, float gain, const Voice& voice);
    /// Mixes another track in.
    Track& Add(float start, float gain, const Track& other);
    /// Passes every sample through an effect that may keep state, such as a filter.
    Track& Process(const std::function<float(float sample)>& effect);
    Track& Echo(float delay, float feedback);
    /// Soft clipping: above 1, `drive` makes the sound denser and rougher.
    Track& Saturate(float drive);

    /// The finished clip, free of offset and scaled so that its loudest sample is `peak`.
    Engine::AudioClip Finish(float peak) const;
    /// The same from two tracks of one length.
    static Engine::AudioClip FinishStereo(const Track& left, const Track& right, float peak);

private:
    Track(float seconds, bool loops);
    void Mix(std::size_t index, float value);
    std::vector<float> Cleaned() const;

    std::vector<float> samples;
    bool loops;
};

}  // namespace Content::Synth
