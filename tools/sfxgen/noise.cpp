/*
 * Makes noise clips from random samples, either as a continuous filtered bed or as scattered short
 * clicks. All randomness comes from the caller's generator, which each call advances.
 */
#include "noise.h"

#include <cmath>

#include "dynamics.h"
#include "filter.h"

namespace sfxgen {

Sound WhiteNoise(int rate, double seconds, Rng& rng) {
  Sound out = Silence(rate, seconds);
  for (float& x : out.samples) x = static_cast<float>(rng.Signed());
  return out;
}

Sound ShapedNoise(int rate, double seconds, Biquad::Type type, const Curve& freq, double q, const Curve& amp, Rng& rng) {
  Sound out = WhiteNoise(rate, seconds, rng);
  Filter(out, type, freq, q);
  // The envelope follows the filter, so it also shapes the filter's own ringing.
  ApplyEnvelope(out, amp);
  EndSmoothly(out);
  return out;
}

Sound Crackle(int rate, double seconds, const Curve& density, double brightHz, Rng& rng) {
  Sound out = Silence(rate, seconds);
  for (std::size_t i = 0; i < out.samples.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // Turns a rate per second into a chance per sample: a density of 30 at 44100 Hz is about
    // 0.0007.
    if (rng.Unit() >= density(t) / rate) continue;
    // Multiplying two random values favours quiet clicks and leaves loud ones rare.
    const double level = 0.2 + 0.8 * rng.Unit() * rng.Unit();
    const double tau = rng.Range(0.0006, 0.004);
    // Five time constants, at which a click has faded below 1% of its level; the longest lasts 20
    // ms.
    const auto len = static_cast<std::size_t>(5 * tau * rate);
    for (std::size_t k = 0; k < len && i + k < out.samples.size(); ++k)
      out.samples[i + k] += static_cast<float>(level * rng.Signed() * std::exp(-static_cast<double>(k) / (tau * rate)));
  }
  Highpass(out, Constant(brightHz));
  return out;
}

}  // namespace sfxgen
