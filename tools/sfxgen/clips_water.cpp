/*
 * Builds water sounds from three materials: rising bloops for drops, filtered noise for splashes
 * and flow, and scattered bubbles on top. Bubbles and Stream supply the texture for the longer
 * clips, drawing from the caller's Rng, so their call order affects the result. The drops end with
 * reverb, while the spill and the filling glass stay dry.
 */
#include <algorithm>
#include <cmath>

#include "blocks.h"
#include "clips.h"
#include "filter.h"
#include "noise.h"
#include "oscillator.h"
#include "reverb.h"

namespace sfxgen {
namespace {

// `count` small bubbles at random times over `seconds`, thinning out towards the end.
Sound Bubbles(int rate, double seconds, int count, double lowHz, double highHz, Rng& rng) {
  // The extra 0.1 s leaves room for a bubble that starts right at the end.
  Sound out = Silence(rate, seconds + 0.1);
  for (int i = 0; i < count; ++i) {
    // The power pulls times towards the start: a draw of 0.5 over 1 s lands at about 0.38 s.
    const double at = seconds * std::pow(rng.Unit(), 1.4);
    const double hz = rng.Range(lowHz, highHz);
    MixAt(out, Bloop(rate, hz, hz * rng.Range(1.6, 2.6), rng.Range(0.03, 0.07)), at, rng.Range(0.2, 0.6));
  }
  return out;
}

// Running water: low-passed noise whose level bubbles irregularly.
Sound Stream(int rate, double seconds, double cutoffHz, const Curve& envelope, Rng& rng) {
  Sound out = ShapedNoise(rate, seconds, Biquad::Type::Lowpass, Constant(cutoffHz), 0.7, envelope, rng);
  Sound flutter = WhiteNoise(rate, seconds, rng);
  Lowpass(flutter, Constant(18.0));
  // Scales the highest peak to 1. The 0.01 floor caps the gain at 100 and avoids dividing by zero;
  // the clip must hold at least one sample.
  const double gain = 1.0 / std::max(0.01, static_cast<double>(*std::max_element(flutter.samples.begin(), flutter.samples.end())));
  // Both sounds have the same rate and length, so one index fits both. The level stays between 0.2
  // and 1.0, even where a trough is deeper than the highest peak.
  for (std::size_t i = 0; i < out.samples.size(); ++i)
    out.samples[i] *= static_cast<float>(0.6 + 0.4 * std::clamp(gain * flutter.samples[i], -1.0, 1.0));
  return out;
}

}  // namespace

Sound CupWaterDrop(int rate) {
  Rng rng(301);
  Sound out = Bloop(rate, 380.0, 1150.0, 0.12);
  MixAt(out, Bloop(rate, 620.0, 1500.0, 0.07), 0.07, 0.35);
  MixAt(out, ShapedNoise(rate, 0.15, Biquad::Type::Bandpass, Constant(3500.0), 0.8, Decay(0.001, 0.03), rng), 0.0, 0.3);
  AddReverb(out, 0.15, 0.6);
  return out;
}

Sound HomeWaterDrop(int rate) {
  Sound out = Bloop(rate, 650.0, 1900.0, 0.1);
  MixAt(out, Bloop(rate, 900.0, 2300.0, 0.05), 0.16, 0.2);
  AddReverb(out, 0.35, 1.8, 0.8);
  return out;
}

Sound CupSpill(int rate) {
  Rng rng(303);
  Sound out = ShapedNoise(rate, 0.25, Biquad::Type::Bandpass, Constant(1800.0), 0.6, Decay(0.003, 0.06), rng);  // the splash
  MixAt(out, Stream(rate, 1.2, 1600.0, Breakpoints({{0.0, 0.0}, {0.06, 0.8}, {0.5, 0.5}, {1.2, 0.0}}), rng), 0.0, 0.8);
  MixAt(out, Bubbles(rate, 1.0, 16, 300.0, 1100.0, rng), 0.02, 0.9);
  return out;
}

Sound WaterFilling(int rate) {
  Rng rng(304);
  constexpr double kSeconds = 2.4;
  const Curve level = Gate(0.15, kSeconds - 0.25, 0.25);
  // The air column above the water shortens as the glass fills, so its resonance rises.
  Sound out = ShapedNoise(rate, kSeconds, Biquad::Type::Bandpass, Glide(350.0, 1300.0, kSeconds), 4.0, level, rng);
  MixAt(out, Stream(rate, kSeconds, 2500.0, Product(level, Constant(0.35)), rng), 0.0, 1.0);
  // Starting at 0.1 s with a 2.2 s buffer, the bubbles finish before the 2.4 s clip does.
  MixAt(out, Bubbles(rate, kSeconds - 0.3, 22, 500.0, 1400.0, rng), 0.1, 0.5);
  return out;
}

}  // namespace sfxgen
