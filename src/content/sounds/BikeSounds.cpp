/*
 * Synthesises the sounds of a ride: engines, skids, nitro, gear shifts, backfires and impacts.
 * Each function mixes short thumps, hisses, clangs or filtered noise into a Track and turns it
 * into a clip with Finish. Held sounds use Track::Loop and must join up with their own beginning;
 * the others use Track::Once, and their parts are timed to fit its length. BikeSounds pairs
 * resource paths with these functions, so building the list renders nothing. The noise seeds are
 * fixed, so reordering the random draws changes how a clip sounds.
 */
#include <cmath>
#include <numbers>

#include "content/sounds/Instruments.h"
#include "content/sounds/Sounds.h"

namespace Content {
namespace {

using namespace Synth;
using Engine::AudioClip;

/// What sets one engine's voice apart, as heard at pitch 1.
struct EngineLayout {
    int cyclesPerSecond;         ///< four-stroke cycles; whole, so that the loop closes
    std::vector<float> firings;  ///< where in a cycle each cylinder fires, 0..1
    float pipeFrequency;         ///< Hz at which the exhaust rings
    float rasp;                  ///< share of noise in each pulse
};

/// An engine is a train of exhaust pulses, no two alike, coloured by the silencer.
AudioClip EngineLoop(const EngineLayout& layout) {
    constexpr int seconds = 2;
    Track track = Track::Loop(seconds);
    Noise unevenness(3);
    const float cycle = 1.f / static_cast<float>(layout.cyclesPerSecond);
    // Scaled to the gap between firings, so that engines with more cylinders get shorter pulses.
    // One cylinder at 64 cycles a second gives 0.42 * 15.6 = 6.6 ms, four at 42 give 2.5 ms. Each
    // pulse is added for eight times that, and so overlaps the next few.
    const float ring = 0.42f * cycle / static_cast<float>(layout.firings.size());
    std::uint32_t seed = 0;
    for (int i = 0; i < seconds * layout.cyclesPerSecond; ++i) {
        float cylinderGain = 1.f;
        for (const float firing : layout.firings) {
            // A pulse comes up to 1.2% of a cycle late, and never early, so the first one cannot
            // start before the loop does.
            const float start = (static_cast<float>(i) + firing + unevenness.Range(0.f, 0.012f)) * cycle;
            const float gain = cylinderGain * unevenness.Range(0.8f, 1.f);
            track.Add(start, ring * 8.f, gain, Thump(layout.pipeFrequency * 2.2f, layout.pipeFrequency, ring));
            // A new seed for each pulse, or the same scrap of noise would repeat at the firing
            // rate and be heard as a tone.
            track.Add(start, ring * 8.f, gain * layout.rasp, Hiss(1100.f, 0.7f, ring * 0.7f, ++seed));
            // Later cylinders in a cycle are weaker: 1, 0.88, 0.77 and 0.68 for a four. This makes
            // the whole cycle audible as a rhythm beneath the firing rate.
            cylinderGain *= 0.88f;
        }
    }
    // Filters carry state from sample to sample, so the two stages need one each, declared outside
    // the lambda.
    Filter chamber, silencer;
    return track.Saturate(2.6f)
        .Process([&](float s) { return silencer.LowPass(s + 0.9f * chamber.BandPass(s, 520.f, 2.5f), 2600.f); })
        .Finish(0.7f);
}

/// A steady noise made of overlapping swells, which wrap round the loop's seam.
Track NoiseBed(float seconds, float frequency, float resonance) {
    Track track = Track::Loop(seconds);
    // Two swells, each as long as the loop and half a loop apart: one is silent at the seam while
    // the other peaks. Their squared gains, sine and cosine, add up to 1 throughout, which keeps
    // the loudness even. That holds for unrelated noises only, hence a seed for each.
    for (std::uint32_t half = 0; half < 2; ++half) {
        auto swell = [=, noise = Noise(half + 20), filter = Filter()](float t) mutable {
            return filter.BandPass(noise.Next(), frequency, resonance) *
                   std::sin(std::numbers::pi_v<float> * t / seconds);
        };
        track.Add(0.5f * seconds * static_cast<float>(half), seconds, 1.f, swell);
    }
    return track;
}

AudioClip Skid() {
    constexpr float seconds = 1.6f;
    // Every bed has to be as long as this loop for its swells to meet at the seam. All four use
    // the same two seeds and differ in band and resonance.
    return Track::Loop(seconds)
        .Add(0.f, 5.f, NoiseBed(seconds, 930.f, 45.f))
        .Add(0.3f, 3.f, NoiseBed(seconds, 1410.f, 40.f))
        .Add(0.7f, 1.2f, NoiseBed(seconds, 2350.f, 25.f))
        .Add(0.5f, 0.35f, NoiseBed(seconds, 600.f, 0.7f))
        .Saturate(1.8f)
        .Finish(0.3f);
}

AudioClip Nitro() {
    constexpr float length = 3.f;
    auto jet = [noise = Noise(5), rush = Filter(), roar = Filter(), turbine = Oscillator()](float t) mutable {
        // One draw of noise per sample feeds both filters. As spool nears 1, the rush climbs from
        // 700 towards 2600 Hz and the turbine from 1400 towards 3100 Hz.
        const float air = noise.Next(), spool = 1.f - Decay(t, 0.5f);
        const float sound = rush.BandPass(air, 700.f + 1900.f * spool, 1.1f) + 3.f * roar.LowPass(air, 170.f, 1.5f) +
                            0.03f * turbine.Sine(1400.f + 1700.f * spool);
        return sound * Gate(t, length, 0.04f, 0.8f);
    };
    return Track::Once(length).Add(0.f, length, 1.f, jet).Add(0.f, 0.5f, 0.9f, Thump(170.f, 50.f, 0.1f)).Finish(0.6f);
}

/// Lasts longer than the gearbox's cut of the drive: no second shift starts while this plays.
AudioClip GearShift() {
    // The hiss ends at 0.04 + 0.38 = 0.42 seconds, exactly the length of the track.
    return Track::Once(0.42f)
        .Add(0.f, 0.1f, 0.6f, Clang(840.f, 0.014f))
        .Add(0.03f, 0.2f, 1.f, Thump(210.f, 80.f, 0.03f))
        .Add(0.04f, 0.38f, 0.5f, Hiss(3400.f, 1.2f, 0.07f))
        .Finish(0.5f);
}

AudioClip Backfire(std::uint32_t seed) {
    Track track = Track::Once(0.45f);
    Noise scatter(seed);
    // Gaps of 0.05 to 0.12 seconds give three to five pops, at gains of 1, 0.6, 0.36 and so on.
    // The last starts before 0.25 and is over by 0.4, inside the track.
    for (float start = 0.f, gain = 1.f; start < 0.25f; start += scatter.Range(0.05f, 0.12f), gain *= 0.6f) {
        track.Add(start, 0.15f, gain, Thump(320.f, 90.f, 0.02f));
        track.Add(start, 0.12f, 2.f * gain, Hiss(scatter.Range(700.f, 1500.f), 0.6f, 0.016f, seed));
    }
    return track.Saturate(2.f).Finish(0.55f);
}

/// Small parts that land one after another, ever more quietly.
void AddDebris(Track& track, float start, float spread, int pieces) {
    Noise scatter(17);
    for (int piece = 0; piece < pieces; ++piece) {
        const float when = scatter.Range(0.f, 1.f);
        const float frequency = scatter.Range(700.f, 3300.f);
        // Squaring crowds the pieces towards the start: a draw of 0.5 lands a quarter of the way
        // through the spread, at a gain of 0.18. The latest still sound, at 0.03. Callers need
        // room for start + spread + 0.2 seconds; for the crash that is 1.13 of 1.2.
        track.Add(start + when * when * spread, 0.2f, 0.3f * (1.1f - when), Clang(frequency, 0.035f));
    }
}

AudioClip Crash() {
    Track track = Track::Once(1.2f);
    track.Add(0.f, 0.5f, 1.3f, Thump(160.f, 48.f, 0.09f))
        .Add(0.f, 0.7f, 2.4f, Hiss(1300.f, 0.5f, 0.1f))
        .Add(0.f, 0.9f, 0.7f, Clang(233.f, 0.2f))
        .Add(0.03f, 0.7f, 0.5f, Clang(389.f, 0.14f));
    AddDebris(track, 0.08f, 0.85f, 18);
    return track.Saturate(2.2f).Finish(0.7f);
}

// The one frequency sets the weight of the blow: at 70 the thump runs from 168 to 70 Hz under a
// hiss at 490 Hz. The brighter hiss at 2600 Hz stays the same for all.
AudioClip BodyHit(float frequency) {
    return Track::Once(0.35f)
        .Add(0.f, 0.35f, 1.f, Thump(frequency * 2.4f, frequency, 0.055f))
        .Add(0.f, 0.2f, 1.6f, Hiss(frequency * 7.f, 0.6f, 0.03f))
        .Add(0.02f, 0.25f, 0.25f, Hiss(2600.f, 0.8f, 0.05f))
        .Saturate(1.6f)
        .Finish(0.65f);
}

/// Boards giving way.
AudioClip Smash() {
    Track track = Track::Once(0.7f);
    track.Add(0.f, 0.3f, 1.f, Thump(260.f, 110.f, 0.04f)).Add(0.f, 0.3f, 2.2f, Hiss(1700.f, 0.8f, 0.04f));
    // Each later knock is higher and weaker, from a gain of 0.55 at 0.05 seconds to 0.24 at 0.36.
    // A knock at 0.6 or beyond would have no gain left, or a negative one.
    for (const float knock : {0.05f, 0.13f, 0.22f, 0.36f})
        track.Add(knock, 0.2f, 0.6f - knock, Thump(700.f + 900.f * knock, 330.f + 500.f * knock, 0.02f));
    return track.Saturate(1.8f).Finish(0.55f);
}

AudioClip Explosion() {
    // The cutoff sinks towards 110 Hz faster than the blast itself fades, so a bright crack turns
    // into a rumble.
    auto blast = [noise = Noise(9), filter = Filter()](float t) mutable {
        return filter.LowPass(noise.Next(), 110.f + 4200.f * Decay(t, 0.16f)) * Strike(t, 0.003f, 0.55f);
    };
    Track track = Track::Once(2.4f);
    track.Add(0.f, 2.4f, 4.f, blast).Add(0.f, 1.4f, 1.4f, Thump(120.f, 36.f, 0.3f));
    AddDebris(track, 0.4f, 1.4f, 12);
    return track.Saturate(2.5f).Finish(0.75f);
}

}  // namespace

std::vector<SoundRecipe> BikeSounds() {
    return {
        {"Audio/engine_single", [] { return EngineLoop({64, {0.f}, 135.f, 2.2f}); }, true},
        {"Audio/engine_twin", [] { return EngineLoop({46, {0.f, 0.5f}, 120.f, 1.3f}); }, true},
        {"Audio/engine_vtwin", [] { return EngineLoop({32, {0.f, 0.41f}, 85.f, 1.f}); }, true},
        {"Audio/engine_four", [] { return EngineLoop({42, {0.f, 0.25f, 0.5f, 0.75f}, 210.f, 1.2f}); }, true},
        {"Audio/skid", Skid, true},
        {"Audio/nitro", Nitro},
        {"Audio/gear_shift", GearShift},
        {"Audio/exhaust_0", [] { return Backfire(1); }},
        {"Audio/exhaust_1", [] { return Backfire(2); }},
        {"Audio/crash", Crash},
        {"Audio/body_hit_0", [] { return BodyHit(70.f); }},
        {"Audio/body_hit_1", [] { return BodyHit(88.f); }},
        {"Audio/body_hit_2", [] { return BodyHit(105.f); }},
        {"Audio/explosion", Explosion},
        {"Sounds/sfx_smash", Smash},
    };
}

}  // namespace Content
