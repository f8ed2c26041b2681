/*
 * Builds the short one-shot clips of the interface and lists them under their resource paths. A
 * maker creates a track of fixed length, mixes voices in at start times in seconds, applies echo
 * or saturation where wanted, and finishes at a chosen peak. The effects work on what the track
 * already holds, so the voices have to be added before them. Whatever runs past the end of such a
 * track is dropped, so its length has to cover the last start, its ring and any echo.
 */
#include <initializer_list>

#include "content/sounds/Instruments.h"
#include "content/sounds/Sounds.h"

namespace Content {
namespace {

using namespace Synth;
using Engine::AudioClip;

/// Notes struck one after the other, `spacing` seconds apart.
Track Run(Voice (*instrument)(float, float), std::initializer_list<float> notes, float spacing, float decay) {
    // After five decay times a note is down to e^-5, under 1% of its peak, so little is lost by
    // cutting it there.
    const float ring = decay * 5.f;
    // The last note starts one spacing before the ring begins to count, so the track ends with one
    // spacing to spare. Three notes at 0.06 s with a decay of 0.14 give 0.88 s.
    Track track = Track::Once(spacing * static_cast<float>(notes.size()) + ring);
    float start = 0.f;
    for (const float note : notes) {
        // Each note gets a voice of its own, because a voice keeps the phase it was left in.
        track.Add(start, ring, 1.f, instrument(note, decay));
        start += spacing;
    }
    return track;
}

void AddChord(Track& track, float start, float length, std::initializer_list<float> notes) {
    // The notes go in at half gain, and the length serves both as the mixing duration and as the
    // span of the brass envelope, so the release ends just where the voice is cut off.
    for (const float note : notes) track.Add(start, length, 0.5f, Brass(note, length));
}

AudioClip Click() {
    return Track::Once(0.09f)
        .Add(0.f, 0.09f, 1.f, Thump(1500.f, 620.f, 0.014f))
        .Add(0.f, 0.02f, 0.5f, Hiss(4200.f, 1.f, 0.003f))
        .Finish(0.4f);
}

AudioClip TabChange() {
    return Track::Once(0.2f)
        .Add(0.f, 0.12f, 1.2f, Whoosh(900.f, 3500.f, 0.12f))
        .Add(0.05f, 0.15f, 0.6f, Mallet(79.f, 0.03f))
        .Finish(0.35f);
}

AudioClip Upgrade() {
    Track track = Track::Once(1.1f);
    // Five clicks, 0.04 s apart, climb from 1300 to 1660 Hz and lead into the chimes at 0.2 s.
    for (int tooth = 0; tooth < 5; ++tooth) {
        const float n = static_cast<float>(tooth);
        track.Add(0.04f * n, 0.05f, 0.8f, Clang(1300.f + 90.f * n, 0.012f));
    }
    return track.Add(0.2f, 0.7f, Run(Chime, {72.f, 79.f, 84.f}, 0.06f, 0.14f)).Finish(0.55f);
}

AudioClip Unlock() {
    // The chimes last 1.325 s from 0.08 s on, which leaves about 0.2 s of the track for the echo
    // to die away.
    return Track::Once(1.6f)
        .Add(0.f, 0.15f, 0.9f, Clang(620.f, 0.03f))
        .Add(0.08f, 0.6f, Run(Chime, {76.f, 80.f, 83.f, 88.f, 92.f}, 0.065f, 0.2f))
        .Echo(0.13f, 0.25f)
        .Finish(0.55f);
}

AudioClip Purchase() {
    return Track::Once(1.1f)
        .Add(0.f, 0.1f, 1.4f, Hiss(2400.f, 1.5f, 0.02f))
        .Add(0.f, 0.12f, 0.7f, Thump(300.f, 140.f, 0.03f))
        .Add(0.07f, 0.6f, 0.4f, Clang(2900.f, 0.12f))
        .Add(0.07f, 0.7f, Run(Chime, {91.f, 96.f}, 0.08f, 0.17f))
        .Finish(0.5f);
}

AudioClip StartRace() {
    constexpr float length = 0.95f;
    auto rev = [motor = Oscillator(), filter = Filter()](float t) mutable {
        // This gate outlasts the loudness gate by 0.3 s, so the motor is still turning at 123 Hz
        // when the sound has faded, rather than slowing to its idle 55 Hz. The peak is 225 Hz.
        const float revs = 55.f + 170.f * Gate(t, length + 0.3f, 0.45f, 0.75f);
        // A cutoff tied to the revs lets the same number of harmonics through at any speed.
        return filter.LowPass(motor.Saw(revs), revs * 9.f, 2.f) * Gate(t, length, 0.03f, 0.45f);
    };
    // Saturation comes after both layers are in, so that motor and wind are distorted as one
    // sound.
    return Track::Once(1.f)
        .Add(0.f, length, 1.f, rev)
        .Add(0.1f, 0.8f, 1.5f, Whoosh(400.f, 4000.f, 0.8f))
        .Saturate(2.f)
        .Finish(0.45f);
}

AudioClip Beep(float note, float length) {
    auto beep = [=, f = NoteFrequency(note), tone = Oscillator(), filter = Filter()](float t) mutable {
        // The cutoff at three times the pitch softens the square's upper harmonics alike for every
        // note. The release takes the second half of the length.
        return filter.LowPass(tone.Square(f), 3.f * f) * Gate(t, length, 0.004f, length * 0.5f);
    };
    return Track::Once(length + 0.05f).Add(0.f, length, 1.f, beep).Finish(0.35f);
}

AudioClip Complete() {
    Track track = Track::Once(2.2f);
    AddChord(track, 0.f, 0.13f, {60.f, 64.f, 67.f});
    AddChord(track, 0.15f, 0.13f, {60.f, 64.f, 67.f});
    AddChord(track, 0.3f, 0.26f, {62.f, 65.f, 70.f});
    // The final chord, the thump and the chime run all start at 0.6 s. The run ends at 1.98 s,
    // inside the 2.2 s of the track.
    AddChord(track, 0.6f, 1.1f, {48.f, 64.f, 67.f, 72.f});
    return track.Add(0.6f, 0.4f, 1.f, Thump(140.f, 55.f, 0.1f))
        .Add(0.6f, 0.3f, Run(Chime, {84.f, 88.f, 91.f, 96.f}, 0.07f, 0.22f))
        .Echo(0.15f, 0.22f)
        .Finish(0.6f);
}

AudioClip Fail() {
    Track track = Track::Once(1.6f);
    // The upper pair sinks a semitone at each step, 55/62, 54/61, 53/60, and the last one gains a
    // bass an octave below its lower note.
    AddChord(track, 0.f, 0.25f, {55.f, 62.f});
    AddChord(track, 0.28f, 0.25f, {54.f, 61.f});
    AddChord(track, 0.56f, 0.8f, {41.f, 53.f, 60.f});
    return track.Echo(0.15f, 0.2f).Finish(0.45f);
}

AudioClip Fireworks() {
    Track track = Track::Once(2.f);
    auto whistle = [tone = Oscillator()](float t) mutable {
        // The pitch climbs from 1300 to 2210 Hz in 0.35 s, the moment at which the bang is added.
        return tone.Sine(1300.f + 2600.f * t) * Gate(t, 0.35f, 0.1f, 0.15f);
    };
    track.Add(0.f, 0.35f, 0.08f, whistle)
        .Add(0.35f, 0.6f, 1.f, Thump(190.f, 55.f, 0.1f))
        .Add(0.35f, 0.8f, 2.5f, Hiss(900.f, 0.5f, 0.11f));
    // The fixed seed gives the same scatter each time the clip is made.
    Noise scatter(11);
    for (std::uint32_t spark = 0; spark < 70; ++spark) {
        const float delay = scatter.Range(0.f, 1.2f);
        // Later sparks are quieter: the gain falls from 1.2 at no delay to 0.12 at 1.2 s. The
        // spark number seeds the noise, so that the sparks do not repeat one waveform. The latest
        // ends by 1.73 s, before the track does.
        track.Add(0.5f + delay, 0.03f, 1.2f - 0.9f * delay, Hiss(scatter.Range(2500.f, 7000.f), 2.f, 0.005f, spark));
    }
    return track.Echo(0.19f, 0.25f).Finish(0.6f);
}

}  // namespace

std::vector<SoundRecipe> InterfaceSounds() {
    // The list holds functions, not clips, so building it synthesises nothing. A run of one note
    // can pass a spacing of 0, since its length is then just the ring.
    return {
        {"Sounds/sfx_click", Click},
        {"Sounds/sfx_select", [] { return Run(Mallet, {76.f, 83.f}, 0.05f, 0.04f).Finish(0.4f); }},
        {"Sounds/sfx_tab_change", TabChange},
        {"Sounds/sfx_upgrade", Upgrade},
        {"Sounds/sfx_unlock", Unlock},
        {"Sounds/sfx_purchase", Purchase},
        {"Sounds/sfx_start_race", StartRace},
        {"Sounds/sfx_timer_0", [] { return Run(Mallet, {81.f}, 0.f, 0.03f).Finish(0.4f); }},
        {"Sounds/sfx_timer_1", [] { return Run(Chime, {81.f, 88.f}, 0.07f, 0.12f).Finish(0.45f); }},
        {"Sounds/sfx-complete", Complete},
        {"Sounds/sfx_fail", Fail},
        {"Sounds/sfx_coin", [] { return Run(Chime, {86.f, 93.f}, 0.06f, 0.08f).Finish(0.4f); }},
        {"Sounds/sfx_checkpoint", [] { return Run(Pluck, {69.f, 76.f, 81.f}, 0.06f, 0.12f).Finish(0.5f); }},
        {"Sounds/sfx_countdown", [] { return Beep(69.f, 0.22f); }},
        {"Sounds/sfx_go", [] { return Beep(81.f, 0.7f); }},
        {"Sounds/sfx_fireworks", Fireworks},
        {"Sounds/sfx_toast_notice", [] { return Run(Mallet, {79.f, 84.f}, 0.09f, 0.08f).Finish(0.35f); }},
        {"Sounds/sfx_toast_error", [] { return Run(Pluck, {58.f, 53.f}, 0.12f, 0.08f).Finish(0.45f); }},
        {"Sounds/sfx_toast_unlock", [] { return Run(Chime, {79.f, 83.f, 86.f}, 0.07f, 0.13f).Finish(0.4f); }},
    };
}

}  // namespace Content
