/*
 * Generates tones sample by sample, reading the frequency and amplitude curves at each sample's
 * time. Oscillate and FmTone keep a running phase in cycles, while Modes works from a fixed
 * frequency per partial. Each generator finishes with EndSmoothly once all its samples are
 * written.
 */
#include "oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dynamics.h"

namespace sfxgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Residual that removes the step discontinuity of a naive wave around phase 0 (polyBLEP).
double PolyBlep(double phase, double step) {
  // Covers the first sample after the wrap, rising from -1 at phase 0 to 0 one step later. The
  // branch below mirrors it just before the wrap, going from 0 up to 1.
  if (phase < step) {
    const double x = phase / step;
    return x + x - x * x - 1.0;
  }
  if (phase > 1.0 - step) {
    const double x = (phase - 1.0) / step;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

double WaveSample(Wave wave, double phase, double step) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Triangle:
      // Runs from -1 at phase 0 to 1 at phase 0.5 and back. It has corners but no jumps, so it
      // needs no step correction.
      return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Wave::Saw:
      // The saw drops at the wrap, so the residual is subtracted: at phase 0 the value is -1 + 1 =
      // 0, halfway through the jump.
      return 2.0 * phase - 1.0 - PolyBlep(phase, step);
    case Wave::Square: {
      const double naive = phase < 0.5 ? 1.0 : -1.0;
      // The square jumps up at phase 0 and down at 0.5, so the second correction is shifted by
      // half a cycle and has the opposite sign.
      return naive + PolyBlep(phase, step) - PolyBlep(std::fmod(phase + 0.5, 1.0), step);
    }
  }
  return 0.0;
}

}  // namespace

Sound Oscillate(int rate, double seconds, Wave wave, const Curve& freq, const Curve& amp) {
  Sound out = Silence(rate, seconds);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.samples.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // Half a cycle per sample is the Nyquist limit, and it also keeps the two PolyBlep ranges from
    // overlapping.
    const double step = std::min(freq(t) / rate, 0.5);
    out.samples[i] = static_cast<float>(amp(t) * WaveSample(wave, phase, step));
    // Adding up steps, instead of multiplying frequency by time, keeps the wave continuous while
    // the pitch moves.
    phase += step;
    phase -= std::floor(phase);
  }
  EndSmoothly(out);
  return out;
}

Sound FmTone(int rate, double seconds, const Curve& freq, double ratio, const Curve& index, const Curve& amp) {
  Sound out = Silence(rate, seconds);
  double carrier = 0.0;
  double modulator = 0.0;
  for (std::size_t i = 0; i < out.samples.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double f = freq(t);
    out.samples[i] = static_cast<float>(amp(t) * std::sin(kTwoPi * carrier + index(t) * std::sin(kTwoPi * modulator)));
    carrier += f / rate;
    // Both phases advance from the same f, so the ratio between the operators holds through a
    // glide.
    modulator += ratio * f / rate;
    carrier -= std::floor(carrier);
    modulator -= std::floor(modulator);
  }
  EndSmoothly(out);
  return out;
}

Sound Modes(int rate, double seconds, const std::vector<Mode>& modes) {
  Sound out = Silence(rate, seconds);
  for (const Mode& m : modes) {
    if (m.freq >= 0.49 * rate) continue;  // a mode above Nyquist would fold back as a wrong note
    const double w = kTwoPi * m.freq / rate;
    // Decay per sample, multiplied in below to save an exp call each time: after tau * rate
    // samples the product is 1/e.
    const double fall = std::exp(-1.0 / (m.tau * rate));
    double a = m.amp;
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
      out.samples[i] += static_cast<float>(a * std::sin(w * static_cast<double>(i)));
      a *= fall;
    }
  }
  EndSmoothly(out);
  return out;
}

}  // namespace sfxgen
