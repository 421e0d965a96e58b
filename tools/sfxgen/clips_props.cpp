/*
 * Layers short generated sounds into prop and scene effects. A first layer, or an empty Sound,
 * starts the clip; MixAt then adds further layers at a start time in seconds and a level, and any
 * filter, saturation or reverb runs last so that it shapes the whole mix. Where chance is
 * involved, one fixed-seed Rng serves all the layers in turn, so reordering the calls that draw
 * from it changes the clip.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "blocks.h"
#include "clips.h"
#include "filter.h"
#include "noise.h"
#include "note_line.h"
#include "oscillator.h"
#include "reverb.h"

namespace sfxgen {

Sound BlockKnock(int rate) {
  Rng rng(601);
  Sound out = Knock(rate, 380.0, {1.0, 2.6, 4.1}, 0.05, rng);
  MixAt(out, Thump(rate, 150.0, 90.0, 0.04), 0.0, 0.5);
  Lowpass(out, Constant(5000.0));
  return out;
}

Sound SpringBoing(int rate) {
  // The pitch wobbles around a slowly rising centre and the wobble dies away: "boi-oi-oing".
  constexpr double kSeconds = 0.8;
  // The centre climbs from 210 Hz to about 260 Hz at 0.8 s, while the swing shrinks from 22% to
  // about 8% by 0.35 s.
  const Curve pitch = [](double t) {
    return 210.0 * (1.0 + 0.3 * t) * (1.0 + 0.22 * std::sin(2.0 * std::numbers::pi * 13.0 * t) * std::exp(-t / 0.35));
  };
  Sound out = Oscillate(rate, kSeconds, Wave::Triangle, pitch, Decay(0.003, 0.25));
  MixAt(out, FmTone(rate, kSeconds, pitch, 1.41, [](double t) { return 3.0 * std::exp(-t / 0.06); }, Decay(0.002, 0.12)), 0.0, 0.35);
  Lowpass(out, Constant(4000.0));
  return out;
}

Sound TeleportShimmer(int rate) {
  Rng rng(603);
  constexpr double kSeconds = 0.85;
  // The clamp keeps the sine from going negative past the end, where a power of 1.5 would give
  // NaN.
  const Curve swell = [](double t) { return std::pow(std::sin(std::numbers::pi * std::clamp(t / kSeconds, 0.0, 1.0)), 1.5); };
  const Curve tremolo = [](double t) { return 0.65 + 0.35 * std::sin(2.0 * std::numbers::pi * 16.0 * t); };
  Sound out = Silence(rate, kSeconds);
  // A major chord sweeping up two octaves, fluttering.
  for (double ratio : {1.0, 1.25, 1.5, 2.0})
    MixAt(out, Oscillate(rate, kSeconds, Wave::Sine, Glide(300.0 * ratio, 1200.0 * ratio, kSeconds), Product(swell, tremolo)), 0.0, 0.25);
  // Sparkles on a pentatonic scale.
  constexpr int kPentatonic[] = {0, 2, 4, 7, 9};
  for (int i = 0; i < 9; ++i) {
    // The highest possible note is 84 + 9 + 12 = 105.
    const int midi = 84 + kPentatonic[rng.Next() % 5] + 12 * static_cast<int>(rng.Next() % 2);
    MixAt(out, Bell(rate, MidiToHz(midi), 0.3, 0.5), 0.05 + 0.07 * i, 0.12);
  }
  MixAt(out, Whoosh(rate, kSeconds, 800.0, 6000.0, rng), 0.0, 0.3);
  AddReverb(out, 0.3, 1.3);
  return out;
}

Sound BigExplosion(int rate) {
  Rng rng(604);
  Sound out = ShapedNoise(rate, 0.1, Biquad::Type::Highpass, Constant(800.0), 0.7, Decay(0.0005, 0.015), rng);  // crack
  MixAt(out, Blast(rate, 1.8, 4000.0, 120.0, 0.35, rng), 0.0, 1.0);
  // The density reaches zero at 1 s; max() stops it going negative for the last 0.2 s.
  MixAt(out, Crackle(rate, 1.2, [](double t) { return 120.0 * std::max(0.0, 1.0 - t / 1.0); }, 1200.0, rng), 0.05, 0.4);
  // Saturating before the reverb drives the layers together but leaves the echo tail undistorted.
  Saturate(out, 2.0);
  AddReverb(out, 0.2, 2.0, 0.7);
  return out;
}

Sound CupLanding(int rate, int variant) {
  Rng rng(610 + variant);
  // A plastic cup: a hollow knock, then it hops and settles.
  const double hz = variant == 0 ? 850.0 : 620.0;
  const std::vector<std::pair<double, double>> hops =
      variant == 0 ? std::vector<std::pair<double, double>>{{0.0, 1.0}, {0.11, 0.45}}
                   : std::vector<std::pair<double, double>>{{0.0, 1.0}, {0.09, 0.5}, {0.16, 0.25}, {0.2, 0.12}};
  Sound out;
  out.rate = rate;
  // Harder landings ring slightly higher: for variant 0 the first hop is at 875.5 Hz and the
  // second near 861 Hz.
  for (const auto& [at, level] : hops) MixAt(out, Knock(rate, hz * (1.0 + 0.03 * level), {1.0, 1.7, 2.9}, 0.03, rng), at, level);
  return out;
}

}  // namespace sfxgen
