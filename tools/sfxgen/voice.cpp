#include "voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "biquad.h"
#include "dynamics.h"
#include "oscillator.h"

namespace sfxgen {
namespace {

Vowel Blend(const Vowel& a, const Vowel& b, double u) {
  const double s = u * u * (3.0 - 2.0 * u);  // smoothstep: the mouth moves, it does not jump
  return {a.f1 + (b.f1 - a.f1) * s, a.f2 + (b.f2 - a.f2) * s, a.f3 + (b.f3 - a.f3) * s};
}

// The buzz of the vocal folds for the whole syllable: saw with a little random pitch wander and
// optional growl (fast irregular amplitude and pitch wobble).
Sound GlottalSource(int rate, double seconds, const Syllable& s, Rng& rng) {
  double wander = 0.0;
  const Curve glide = Glide(s.pitchFrom, s.pitchTo, seconds);
  Curve pitch = [&, glide](double t) {
    wander = 0.995 * wander + 0.004 * rng.Signed();
    const double vib = 1.0 + s.vibrato * std::sin(2.0 * std::numbers::pi * 5.5 * t);
    const double rough = 1.0 + s.growl * 0.06 * std::sin(2.0 * std::numbers::pi * 31.0 * t + 3.0 * wander);
    return glide(t) * vib * rough * (1.0 + wander);
  };
  Curve amp = [&](double t) { return 1.0 - s.growl * 0.5 * (0.5 + 0.5 * std::sin(2.0 * std::numbers::pi * 27.0 * t)); };
  return Oscillate(rate, seconds, Wave::Saw, pitch, amp);
}

}  // namespace

Sound Speak(int rate, const Syllable& s, Rng& rng) {
  const double total = s.breathOnset + s.seconds;
  Sound voiced = Silence(rate, s.breathOnset);
  MixAt(voiced, GlottalSource(rate, s.seconds, s, rng), s.breathOnset);

  const double attack = 0.025, release = std::min(0.08, s.seconds * 0.4);
  // The resonances ring on after the voice stops; cutting them off would click.
  constexpr double kRingOut = 0.04;
  Sound out = Silence(rate, total + kRingOut);
  std::array<Biquad, 3> formants;
  const std::array<double, 3> bandwidths = {90, 110, 160};
  const std::array<double, 3> gains = {1.0, 0.55, 0.28};
  double tilt = 0.0;  // one-pole low-pass: a real glottal pulse falls faster than a saw
  const double tiltCoef = std::exp(-2.0 * std::numbers::pi * 900.0 / rate);
  for (std::size_t i = 0; i < out.samples.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double tv = t - s.breathOnset;  // time into the voicing
    if (i % 32 == 0) {
      const Vowel v = Blend(s.vowelFrom, s.vowelTo, std::clamp(tv / s.seconds, 0.0, 1.0));
      const std::array<double, 3> f = {v.f1, v.f2, v.f3};
      for (int k = 0; k < 3; ++k)
        formants[k].Set(Biquad::Type::Bandpass, f[k] * s.formantScale, f[k] * s.formantScale / bandwidths[k], rate);
    }
    double voicing = 0.0;
    if (tv >= 0.0) voicing = std::min(1.0, tv / attack) * std::clamp((s.seconds - tv) / release, 0.0, 1.0);
    // Breath: rises through the onset, dies as the voice takes over, and stays as a little air.
    double breath = s.breathiness * voicing;
    if (s.breathOnset > 0.0 && tv < 0.05) breath += 0.6 * std::min(1.0, t / (0.5 * s.breathOnset)) * std::clamp(1.0 - tv / 0.05, 0.0, 1.0);
    const double glottal = i < voiced.samples.size() ? voiced.samples[i] : 0.0;
    tilt = (1.0 - tiltCoef) * glottal + tiltCoef * tilt;
    const double source = 3.0 * tilt * voicing + breath * rng.Signed();
    double y = 0.0;
    for (int k = 0; k < 3; ++k) y += gains[k] * formants[k].Process(source);
    out.samples[i] = static_cast<float>(y);
  }
  EndSmoothly(out);
  return out;
}

}  // namespace sfxgen
