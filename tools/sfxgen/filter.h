#pragma once
// Filtering whole clips, with cut-offs that may move over time.
#include "biquad.h"
#include "curve.h"
#include "sound.h"

namespace sfxgen {

// Runs the clip through a biquad whose frequency follows `freq` (re-tuned every few samples).
void Filter(Sound& sound, Biquad::Type type, const Curve& freq, double q);
inline void Lowpass(Sound& s, const Curve& freq, double q = 0.707) { Filter(s, Biquad::Type::Lowpass, freq, q); }
inline void Highpass(Sound& s, const Curve& freq, double q = 0.707) { Filter(s, Biquad::Type::Highpass, freq, q); }
inline void Bandpass(Sound& s, const Curve& freq, double q) { Filter(s, Biquad::Type::Bandpass, freq, q); }
// Boosts or cuts a band around `freq`.
void PeakEq(Sound& sound, double freq, double q, double gainDb);

}  // namespace sfxgen
