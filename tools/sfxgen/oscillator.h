#pragma once
// Tone generators. Frequencies and amplitudes are curves, so glides, vibrato and envelopes are
// part of the call. Saw and square are band-limited (polyBLEP) to keep high notes free of aliasing.
#include <vector>

#include "curve.h"
#include "sound.h"

namespace sfxgen {

enum class Wave { Sine, Triangle, Saw, Square };

Sound Oscillate(int rate, double seconds, Wave wave, const Curve& freq, const Curve& amp);

// Two-operator FM: a sine carrier at `freq` whose phase is modulated by a sine at ratio * freq.
Sound FmTone(int rate, double seconds, const Curve& freq, double ratio, const Curve& index, const Curve& amp);

// One resonance of a struck object: a sine that starts at `amp` and decays with time constant `tau`.
struct Mode {
  double freq;
  double amp;
  double tau;
};
// A struck object as a sum of decaying modes (bells, glass, wood, marimba bars).
Sound Modes(int rate, double seconds, const std::vector<Mode>& modes);

}  // namespace sfxgen
