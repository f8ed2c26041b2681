#pragma once

#include <cstdint>

#include "content/sounds/Synth.h"

/// The voices that the sounds and the music share. Notes are MIDI numbers, times seconds, frequencies Hz.
namespace Content::Synth {

/// A glassy bell.
Voice Chime(float note, float decay);
/// A soft wooden tap.
Voice Mallet(float note, float decay);
/// A plucked synthesiser string whose brightness dies away.
Voice Pluck(float note, float decay);
/// A held, brassy note of two detuned saws.
Voice Brass(float note, float length);
/// A drum-like sine that falls from one frequency to another.
Voice Thump(float from, float to, float decay);
/// A burst of noise around a frequency.
Voice Hiss(float frequency, float resonance, float decay, std::uint32_t seed = 1);
/// Noise that swells, sweeps from one frequency to another, and fades.
Voice Whoosh(float from, float to, float length);
/// Struck metal: partials at no musical ratio.
Voice Clang(float frequency, float decay);

}  // namespace Content::Synth
