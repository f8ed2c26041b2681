/*
 * Composes a 48-second looping theme from tables of chords and tune notes. Drums and bass go to
 * one track, chords and tune to another, which is copied so that each side can have its own echo
 * before the rhythm is mixed into both. Positions are counted in bars and sixteenth steps and
 * turned into seconds by one function. Sounds are recorded into short tracks first and then mixed
 * in wherever they occur, and tails that pass the end wrap round to the start.
 */
#include <array>
#include <map>

#include "content/sounds/Instruments.h"
#include "content/sounds/Sounds.h"

namespace Content {
namespace {

using namespace Synth;

constexpr float Step = 0.125f;  ///< seconds of a sixteenth note: 120 beats a minute
constexpr int StepsPerBar = 16;
constexpr int Bars = 24;  ///< eight of groove, eight with the tune, four of breakdown, four with the tune's end
constexpr float BarLength = StepsPerBar * Step;

// Pitches are note numbers; the bass is kept apart because it is played by a different instrument.
struct Chord {
    float bass;
    std::array<float, 3> tones;
};

/// E minor, C, G, D: one chord a bar.
constexpr std::array<Chord, 4> Progression{{
    {40.f, {59.f, 64.f, 67.f}},
    {36.f, {60.f, 64.f, 67.f}},
    {43.f, {59.f, 62.f, 67.f}},
    {38.f, {57.f, 62.f, 66.f}},
}};

// Start and length are in sixteenths, the start counted from the beginning of the tune, not of a
// bar.
struct TuneNote {
    int step;
    float note;
    int steps;
};

// The tune fills 128 steps, exactly eight bars: the last note starts at 120 and lasts 8.
constexpr TuneNote Tune[] = {
    {0, 76, 3},  {3, 74, 3},  {6, 71, 4},   {12, 74, 2},  {14, 76, 2},  {16, 79, 6},  {22, 76, 8},
    {32, 74, 3}, {35, 71, 3}, {38, 67, 4},  {44, 71, 2},  {46, 74, 2},  {48, 69, 12}, {64, 76, 3},
    {67, 74, 3}, {70, 71, 4}, {76, 74, 2},  {78, 76, 2},  {80, 79, 6},  {86, 81, 4},  {90, 79, 2},
    {92, 81, 4}, {96, 83, 6}, {102, 79, 4}, {108, 74, 4}, {112, 78, 6}, {118, 76, 2}, {120, 74, 8},
};

// The step may exceed a bar, which the tune relies on: bar 8, step 20 is 148 steps, or 18.5 s.
float At(int bar, int step) {
    return static_cast<float>(bar * StepsPerBar + step) * Step;
}
const Chord& ChordOf(int bar) {
    // The four chords repeat, so bar 5 gets the second one.
    return Progression[static_cast<std::size_t>(bar) % Progression.size()];
}
bool IsBreakdown(int bar) {
    return bar >= 16 && bar < 20;
}

Track Recorded(float length, const Voice& voice) {
    return Track::Once(length).Add(0.f, length, 1.f, voice);
}

/// Each pitch of an instrument is synthesised once and then mixed in wherever it is played.
class Sampler {
public:
    Sampler(float length, std::function<Voice(float note)> instrument)
        : length(length), instrument(std::move(instrument)) {}

    const Track& operator()(float note) {
        // A std::map never moves its elements, so references handed out earlier survive the adding
        // of new pitches. They last as long as the sampler.
        if (!notes.contains(note)) notes.emplace(note, Recorded(length, instrument(note)));
        return notes.at(note);
    }

private:
    float length;
    std::function<Voice(float)> instrument;
    std::map<float, Track> notes;
};

void AddDrums(Track& mix) {
    const Track kick = Recorded(0.3f, Thump(190.f, 50.f, 0.08f));
    const Track snare = Recorded(0.35f, Hiss(2600.f, 0.5f, 0.07f)).Add(0.f, 0.2f, 0.4f, Thump(260.f, 180.f, 0.04f));
    const Track closedHat = Recorded(0.08f, Hiss(9000.f, 1.f, 0.012f));
    const Track openHat = Recorded(0.25f, Hiss(8500.f, 1.f, 0.05f));
    for (int bar = 0; bar < Bars; ++bar) {
        for (int step = 0; step < StepsPerBar; ++step) {
            const float time = At(bar, step);
            // The hats play on every step, louder on even ones; the open hat falls on steps 2, 6,
            // 10 and 14.
            mix.Add(time, step % 2 == 0 ? 0.2f : 0.11f, step % 4 == 2 ? openHat : closedHat);
            // A fill on the last three steps of every fourth bar. It stands before the breakdown
            // check, so bar 19 still gets it and leads back into the groove.
            if (bar % 4 == 3 && step > 12) mix.Add(time, 0.35f, snare);
            if (IsBreakdown(bar)) continue;
            if (step % 4 == 0) mix.Add(time, 0.85f, kick);
            if (step % 8 == 4) mix.Add(time, 0.7f, snare);
        }
    }
}

void AddBass(Track& mix) {
    Sampler bass(Step * 1.9f, [](float note) { return Pluck(note, 0.16f); });
    for (int bar = 0; bar < Bars; ++bar) {
        if (IsBreakdown(bar)) continue;
        for (const int step : {0, 2, 3, 6, 8, 10, 11, 14}) {
            // Steps 6 and 14 jump up an octave.
            const float octave = step % 8 == 6 ? 12.f : 0.f;
            // Steps 0 and 8 coincide with the kick and are played softer.
            mix.Add(At(bar, step), step % 4 == 0 ? 0.25f : 0.42f, bass(ChordOf(bar).bass + octave));
        }
    }
}

void AddChords(Track& mix) {
    // At 1.2 bars a chord lasts 2.4 s and overlaps the next by 0.4 s while fading, which leaves no
    // gap between them.
    Sampler pad(BarLength * 1.2f, [](float note) { return Brass(note, BarLength * 1.2f); });
    Sampler arpeggio(0.4f, [](float note) { return Pluck(note, 0.07f); });
    for (int bar = 0; bar < Bars; ++bar) {
        const auto& tones = ChordOf(bar).tones;
        for (const float tone : tones) mix.Add(At(bar, 0), IsBreakdown(bar) ? 0.13f : 0.08f, pad(tone));
        if (bar < 4) continue;
        for (int step = 0; step < StepsPerBar; ++step) {
            // The index runs 0, 1, 2, 0, 1, 2, 0, 1 and starts again at each half bar. The tones
            // sound an octave above the pad.
            mix.Add(At(bar, step), 0.12f, arpeggio(tones[static_cast<std::size_t>(step % 8 % 3)] + 12.f));
        }
    }
}

void AddTune(Track& mix) {
    for (const TuneNote& note : Tune) {
        const float length = static_cast<float>(note.steps) * Step;
        const Track sound = Recorded(length, Brass(note.note, length));
        mix.Add(At(8, note.step), 0.3f, sound);
        // The second half of the tune returns after the breakdown: step 64 counted from bar 16 is
        // the start of bar 20.
        if (note.step >= 4 * StepsPerBar) mix.Add(At(16, note.step), 0.3f, sound);
    }
}

Engine::AudioClip MainTheme() {
    Track rhythm = Track::Loop(Bars * BarLength);
    AddDrums(rhythm);
    AddBass(rhythm);

    Track left = Track::Loop(Bars * BarLength);
    AddChords(left);
    AddTune(left);

    // A different echo on each side spreads the melodic parts round a rhythm that stays in the middle.
    Track right = left;
    // The echo has to come before the rhythm is added, or drums and bass would echo too. The
    // delays are 0.375 s here and 0.25 s on the right.
    left.Echo(3.f * Step, 0.35f).Add(0.f, 1.f, rhythm);
    right.Echo(2.f * Step, 0.35f).Add(0.f, 1.f, rhythm);
    return Track::FinishStereo(left, right, 0.6f);
}

}  // namespace

std::vector<SoundRecipe> MusicTracks() {
    return {{"Music/main_theme", MainTheme, true}};
}

}  // namespace Content
