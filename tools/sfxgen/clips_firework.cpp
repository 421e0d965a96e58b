/*
 * Renders a firework's rise, burst and crackle, each layered from tones, blasts or noise into one
 * sound. The burst and the crackle get their reverb last, so it covers the whole mix, while the
 * rise stays dry.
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

Sound FireworkRise(int rate) {
  Rng rng(701);
  constexpr double kSeconds = 1.1;
  const Curve amp = Gate(0.05, kSeconds - 0.15, 0.15);
  Sound out = Oscillate(rate, kSeconds, Wave::Sine, Vibrato(Glide(700.0, 2600.0, kSeconds), 9.0, 0.01), amp);
  // Halves the whistle alone; the hiss and the launch are mixed in afterwards at their own levels.
  Scale(out, 0.5);
  MixAt(out, ShapedNoise(rate, kSeconds, Biquad::Type::Highpass, Constant(2500.0), 0.7, amp, rng), 0.0, 0.35);  // the fuse hiss
  MixAt(out, Thump(rate, 160.0, 80.0, 0.04), 0.0, 0.6);                                                          // the launch
  return out;
}

Sound FireworkBurst(int rate) {
  Rng rng(702);
  Sound out = Blast(rate, 1.4, 3500.0, 200.0, 0.18, rng);
  MixAt(out, ShapedNoise(rate, 0.05, Biquad::Type::Highpass, Constant(1500.0), 0.7, Decay(0.0005, 0.01), rng), 0.0, 0.6);
  // Nothing for 0.12 s, then 450 falling to zero at 1.32 s, just inside the 1.4 s clip.
  const Curve sparks = [](double t) { return t < 0.12 ? 0.0 : 450.0 * std::max(0.0, 1.0 - (t - 0.12) / 1.2); };
  MixAt(out, Crackle(rate, 1.4, sparks, 3000.0, rng), 0.0, 0.5);
  AddReverb(out, 0.3, 3.0, 0.7);  // the echo off the buildings
  return out;
}

Sound FireworkCrackle(int rate) {
  Rng rng(703);
  // Three distant pops, then a long crackling shower.
  Sound out = Silence(rate, 1.8);
  for (const auto& [at, level] : {std::pair{0.0, 1.0}, std::pair{0.35, 0.7}, std::pair{0.6, 0.55}})
    MixAt(out, Blast(rate, 0.5, 2500.0, 200.0, 0.08, rng), at, level);
  // Fades in between 0.1 and 0.3 s while already thinning towards 1.7 s, so it peaks near 576, not
  // 700.
  const Curve shower = [](double t) { return 700.0 * std::clamp((t - 0.1) / 0.2, 0.0, 1.0) * std::max(0.0, 1.0 - t / 1.7); };
  MixAt(out, Crackle(rate, 1.7, shower, 2500.0, rng), 0.05, 0.8);
  AddReverb(out, 0.25, 3.0, 0.7);
  return out;
}

}  // namespace sfxgen
