/*
 * Generates sound sample by sample and mixes it on tracks. Oscillators, noise and filters keep
 * state between calls, while the envelopes depend on their arguments alone. A track collects
 * voices and other tracks by addition, runs effects over its samples in order, and at the end
 * filters, fades and scales a copy to make a clip. Effects act on what has been added so far, so
 * the order of calls shapes the result.
 */
#include "content/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Content::Synth {
namespace {

constexpr float Rate = SampleRate;
constexpr float HalfTurn = std::numbers::pi_v<float>;
constexpr float EdgeFade = 0.004f;  ///< seconds

std::size_t Samples(float seconds) {
    // A negative time counts as zero; others round to the nearest sample, so 0.09 s is 3969
    // samples.
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.f) * Rate));
}

/// Rounds off the jump of a saw or square wave, which would otherwise alias.
float RoundOff(float phase, float step) {
    // The correction spans one sample on either side of the jump. Right after it the value runs
    // from -1 up to 0, right before it from 0 up to 1. A saw at phase 0 thus gives -1 + 1 = 0, the
    // middle of its jump.
    if (phase < step) {
        const float x = phase / step;
        return x + x - x * x - 1.f;
    }
    if (phase > 1.f - step) {
        const float x = (phase - 1.f) / step;
        return x * x + x + x + 1.f;
    }
    return 0.f;
}

void Normalise(std::vector<float>& samples, float peak) {
    float loudest = 0.f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // Silence stays as it is, which also avoids dividing by zero.
    if (loudest == 0.f) return;
    for (float& sample : samples) sample *= peak / loudest;
}

}  // namespace

float NoteFrequency(float note) {
    return 440.f * std::exp2((note - 69.f) / 12.f);
}

float Decay(float t, float time) {
    // The cap holds a long tail near e^-30, about 1e-13, instead of letting it sink into slow
    // denormal numbers.
    return std::exp(-std::min(t / time, 30.f));
}

float Strike(float t, float attack, float decay) {
    // The decay counts from the end of the attack, so both parts meet at 1 without a jump.
    return t < attack ? t / attack : Decay(t - attack, decay);
}

float Gate(float t, float length, float attack, float release) {
    // The lower of the two slopes wins. If attack and release together exceed the length, they
    // cross below 1: with 0.8 s each in 1 s, the peak is 0.625. Past the length the result is
    // clamped to 0.
    return std::clamp(std::min(t / attack, (length - t) / release), 0.f, 1.f);
}

float Oscillator::Advance(float frequency) {
    // The phase from before the step is returned, so the first sample is at phase 0.
    const float now = phase;
    phase += frequency / Rate;
    // One subtraction is enough as long as the frequency stays below the sample rate.
    if (phase >= 1.f) phase -= 1.f;
    return now;
}

float Oscillator::Sine(float frequency) {
    return std::sin(2.f * HalfTurn * Advance(frequency));
}

float Oscillator::Saw(float frequency) {
    const float now = Advance(frequency);
    return 2.f * now - 1.f - RoundOff(now, frequency / Rate);
}

float Oscillator::Square(float frequency) {
    const float now = Advance(frequency);
    const float step = frequency / Rate;
    const bool high = now < 0.5f;
    // A square jumps up at phase 0 and down at 0.5, so it needs two corrections. The second looks
    // at the phase shifted by half a turn and has the opposite sign.
    return (high ? 1.f : -1.f) + RoundOff(now, step) - RoundOff(high ? now + 0.5f : now - 0.5f, step);
}

float Noise::Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The upper 24 bits fit a float exactly, so the result runs from -1 to just below 1.
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.f;
}

void Filter::Step(float input, float cutoff, float resonance) {
    // The costly tangent is worked out again only when the cutoff changes. The clamp to 5..19845
    // Hz keeps it away from half the sample rate, where it would grow without bound.
    if (cutoff != tunedTo) {
        tunedTo = cutoff;
        gain = std::tan(HalfTurn * std::clamp(cutoff, 5.f, 0.45f * Rate) / Rate);
    }
    // The tiny offset keeps a silent filter out of the denormal range, where arithmetic is very slow.
    band = (bandState + gain * (input + 1e-12f - lowState)) / (1.f + gain * (gain + 1.f / resonance));
    low = lowState + gain * band;
    bandState = 2.f * band - bandState;
    lowState = 2.f * low - lowState;
}

float Filter::LowPass(float input, float cutoff, float resonance) {
    Step(input, cutoff, resonance);
    return low;
}

float Filter::BandPass(float input, float cutoff, float resonance) {
    Step(input, cutoff, resonance);
    // At the cutoff the band output is the input times the resonance, so dividing brings the peak
    // back to 1 for any resonance.
    return band / resonance;
}

float Filter::HighPass(float input, float cutoff, float resonance) {
    Step(input, cutoff, resonance);
    return input - band / resonance - low;
}

Track::Track(float seconds, bool loops) : samples(Samples(seconds)), loops(loops) {}

float Track::Length() const {
    return static_cast<float>(samples.size()) / Rate;
}

void Track::Mix(std::size_t index, float value) {
    if (index < samples.size()) {
        samples[index] += value;
    } else if (loops) {
        samples[index % samples.size()] += value;
    }
}

Track& Track::Add(float start, float duration, float gain, const Voice& voice) {
    const std::size_t first = Samples(start), count = Samples(duration);
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / Rate;
        // The fade factor stays at 1 until 4 ms before the end. The voice is called even for
        // samples that the track then drops.
        Mix(first + i, voice(t) * gain * std::min((duration - t) / EdgeFade, 1.f));
    }
    return *this;
}

Track& Track::Add(float start, float gain, const Track& other) {
    const std::size_t first = Samples(start);
    for (std::size_t i = 0; i < other.samples.size(); ++i) Mix(first + i, other.samples[i] * gain);
    return *this;
}

Track& Track::Process(const std::function<float(float)>& effect) {
    if (loops) {
        // Let the effect hear the end first, so that it enters the start in the state in which it leaves the end.
        const std::size_t runUp = std::min(samples.size(), Samples(2.f));
        // The results of the run-up are thrown away; only the state of the effect matters here.
        for (std::size_t i = samples.size() - runUp; i < samples.size(); ++i) effect(samples[i]);
    }
    for (float& sample : samples) sample = effect(sample);
    return *this;
}

Track& Track::Echo(float delay, float feedback) {
    // The delay must come to at least one sample, since the line is read straight away.
    std::vector<float> line(Samples(delay));
    std::size_t head = 0;
    Filter damping;
    return Process([&](float sample) {
        // Each slot holds the mixed sample of one delay ago, earlier echoes included. With a
        // feedback of 0.25 the repeats come at about 0.25 and 0.06, each duller through the
        // filter. The feedback has to stay below 1 for them to die out.
        const float mixed = sample + damping.LowPass(line[head], 3500.f) * feedback;
        line[head] = mixed;
        if (++head == line.size()) head = 0;
        return mixed;
    });
}

Track& Track::Saturate(float drive) {
    // Scaling to the drive first makes the effect independent of the level so far. At a drive of
    // 2, the loudest sample becomes 0.96 and one half as loud 0.76.
    Normalise(samples, drive);
    for (float& sample : samples) sample = std::tanh(sample);
    return *this;
}

std::vector<float> Track::Cleaned() const {
    Track clean = *this;
    Filter rumble;
    // The high-pass at 22 Hz takes out any constant offset.
    clean.Process([&](float sample) { return rumble.HighPass(sample, 22.f); });
    if (!loops) {
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const float t = static_cast<float>(i) / Rate;
            // The gate closes exactly on the last sample. The fade-out lasts 0.05 s, or a fifth of
            // a shorter clip: 0.018 s for one of 0.09 s. Loops skip this, as it would cut a dip
            // into the seam.
            clean.samples[i] *= Gate(t, Length() - 1.f / Rate, 0.0005f, std::min(0.05f, 0.2f * Length()));
        }
    }
    // A member of a local is not moved out by itself, so without std::move the samples would be
    // copied.
    return std::move(clean.samples);
}

Engine::AudioClip Track::Finish(float peak) const {
    Engine::AudioClip clip;
    clip.sampleRate = SampleRate;
    clip.samples = Cleaned();
    // Scaling comes last, because filter and fades change the peak.
    Normalise(clip.samples, peak);
    return clip;
}

Engine::AudioClip Track::FinishStereo(const Track& left, const Track& right, float peak) {
    const std::vector<float> l = left.Cleaned(), r = right.Cleaned();
    Engine::AudioClip clip;
    clip.sampleRate = SampleRate;
    clip.channels = 2;
    clip.samples.reserve(2 * l.size());
    // The samples of both sides alternate. The right track must be at least as long as the left,
    // whose size sets the count.
    for (std::size_t i = 0; i < l.size(); ++i) {
        clip.samples.push_back(l[i]);
        clip.samples.push_back(r[i]);
    }
    // One factor for both sides preserves their balance.
    Normalise(clip.samples, peak);
    return clip;
}

}  // namespace Content::Synth
