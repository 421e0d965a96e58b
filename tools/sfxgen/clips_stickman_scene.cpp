#include <algorithm>
#include <cmath>
#include <numbers>

#include "blocks.h"
#include "clips.h"
#include "filter.h"
#include "noise.h"
#include "oscillator.h"
#include "reverb.h"
#include "whistling.h"

namespace sfxgen {
namespace {

// Something flat hitting skin or the floor: a crack, a band of noise and a little body.
Sound Smack(int rate, double hz, double tau, Rng& rng) {
  Sound out = ShapedNoise(rate, 6.0 * tau, Biquad::Type::Bandpass, Constant(hz), 0.5, Decay(0.0005, tau), rng);
  MixAt(out, ShapedNoise(rate, 0.03, Biquad::Type::Highpass, Constant(3000.0), 0.7, Decay(0.0003, 0.006), rng), 0.0, 0.7);
  MixAt(out, Thump(rate, 220.0, 110.0, 0.03), 0.0, 0.5);
  return out;
}

// One foot on grass: blades rustling and a soft thud.
Sound GrassStep(int rate, Rng& rng) {
  Sound out = Crackle(rate, 0.18, [](double t) { return 2500.0 * std::exp(-t / 0.05); }, 2500.0, rng);
  ApplyEnvelope(out, Decay(0.005, 0.04));
  MixAt(out, ShapedNoise(rate, 0.18, Biquad::Type::Bandpass, Constant(3000.0), 0.7, Decay(0.01, 0.05), rng), 0.0, 0.6);
  MixAt(out, Thump(rate, 110.0, 80.0, 0.03), 0.0, 0.4);
  return out;
}

}  // namespace

Sound FallingSlideWhistle(int rate) {
  Rng rng(901);
  constexpr double kSeconds = 1.4;
  return Whistling(rate, kSeconds, Vibrato(Glide(1500.0, 260.0, kSeconds), 7.0, 0.015), Gate(0.03, kSeconds - 0.15, 0.15), rng);
}

Sound FaceSlap(int rate) {
  Rng rng(902);
  Sound out = Smack(rate, 1800.0, 0.03, rng);
  AddReverb(out, 0.15, 0.8);
  return out;
}

Sound PoliceSiren(int rate) {
  // Two-tone "nee-naw", twice, with the short glide a real horn has between its notes.
  constexpr double kHigh = 960.0, kLow = 770.0, kHalf = 0.4;
  const Curve pitch = [](double t) {
    const double inHalf = std::fmod(t, kHalf);
    const bool high = std::fmod(t, 2.0 * kHalf) < kHalf;
    const double from = high ? kLow : kHigh, to = high ? kHigh : kLow;
    return t < 0.02 ? kHigh : from + (to - from) * std::min(1.0, inHalf / 0.02);
  };
  constexpr double kSeconds = 4.0 * kHalf;
  const Curve amp = Gate(0.02, kSeconds - 0.06, 0.06);
  Sound out = Oscillate(rate, kSeconds, Wave::Saw, pitch, amp);
  MixAt(out, Oscillate(rate, kSeconds, Wave::Square, pitch, amp), 0.0, 0.5);
  Bandpass(out, Constant(1500.0), 0.7);
  Lowpass(out, Constant(4000.0));
  return out;
}

Sound GrassFootsteps(int rate) {
  Rng rng(904);
  Sound out;
  out.rate = rate;
  for (int i = 0; i < 4; ++i) MixAt(out, GrassStep(rate, rng), 0.38 * i, i % 2 == 0 ? 1.0 : 0.75);
  return out;
}

Sound SlipperThrow(int rate) {
  Rng rng(905);
  Sound out = Whoosh(rate, 0.28, 400.0, 2200.0, rng);
  Scale(out, 0.6);
  MixAt(out, Smack(rate, 1100.0, 0.04, rng), 0.3, 1.0);  // a flip-flop's flat, rubbery whack
  return out;
}

Sound MosquitoBuzz(int rate) {
  constexpr double kSeconds = 1.8;
  // Wings at about 600 Hz; the pitch rises as it comes close and drops as it leaves.
  const Curve pitch = [](double t) {
    const double doppler = 1.0 + 0.05 * std::tanh(3.0 * (0.9 - t));
    return 590.0 * doppler * (1.0 + 0.03 * std::sin(2.0 * std::numbers::pi * 6.0 * t) + 0.01 * std::sin(2.0 * std::numbers::pi * 37.0 * t));
  };
  const Curve nearness = [](double t) {
    return Gate(0.15, kSeconds - 0.3, 0.3)(t) * (0.6 + 0.4 * std::sin(std::numbers::pi * std::clamp(t / kSeconds, 0.0, 1.0))) *
           (0.85 + 0.15 * std::sin(2.0 * std::numbers::pi * 2.3 * t));
  };
  Sound out = Oscillate(rate, kSeconds, Wave::Saw, pitch, nearness);
  Highpass(out, Constant(450.0));
  PeakEq(out, 1800.0, 1.0, 6.0);
  return out;
}

}  // namespace sfxgen
