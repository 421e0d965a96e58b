/*
 * Builds each instrument as a finished clip from oscillators, decaying modes or noise, then shapes
 * it with filters and envelopes. Tuned instruments render the held time plus a tail, so the clips
 * outlast the written note and the caller has to leave room for the overlap. The noise drums draw
 * from the caller's generator, so the order in which they are rendered affects their noise.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>

#include "filter.h"
#include "noise.h"
#include "oscillator.h"

namespace sfxgen {
namespace {

constexpr double kRelease = 0.06;

// Sum of oscillators detuned by the given fractions, each at equal level.
Sound Detuned(int rate, double seconds, Wave wave, double hz, std::initializer_list<double> detunes, const Curve& amp) {
  Sound out = Silence(rate, seconds);
  // Dividing by the number of voices keeps the sum near the level of one: three voices enter at a
  // third each. A detune of 0.004 turns 440 Hz into 441.76 Hz.
  for (double d : detunes) MixAt(out, Oscillate(rate, seconds, wave, Constant(hz * (1.0 + d)), amp), 0.0, 1.0 / detunes.size());
  return out;
}

}  // namespace

Sound PluckBass(int rate, double hz, double seconds, double brightness) {
  const double len = seconds + kRelease;
  const Curve amp = Gate(0.004, seconds, kRelease);
  Sound out = Oscillate(rate, len, Wave::Saw, Constant(hz), amp);
  Scale(out, 0.6);
  MixAt(out, Oscillate(rate, len, Wave::Sine, Constant(hz), amp), 0.0, 0.6);
  // At brightness 1 the cut-off starts at 1820 Hz and has dropped to about 809 Hz after 0.09 s,
  // heading for 220 Hz.
  Lowpass(out, [=](double t) { return 220.0 + brightness * 1600.0 * std::exp(-t / 0.09); }, 0.9);
  return out;
}

Sound Marimba(int rate, double hz, double seconds) {
  // Higher bars ring for less time: 220 Hz gives 0.5 s, 880 Hz about 0.29 s. The clamp keeps
  // extreme notes between 0.12 and 0.6 s.
  const double ring = std::clamp(0.5 * std::pow(220.0 / hz, 0.4), 0.12, 0.6);
  // Four time constants of the fundamental follow the held time, by which point it is below 2% of
  // its starting level.
  Sound out = Modes(rate, std::max(seconds, 0.2) + 4.0 * ring,
                    {{hz, 1.0, ring}, {3.93 * hz, 0.22, ring * 0.18}, {9.2 * hz, 0.06, ring * 0.06}});
  ApplyEnvelope(out, Breakpoints({{0.0, 0.0}, {0.002, 1.0}}));
  return out;
}

Sound SoftLead(int rate, double hz, double seconds) {
  const double len = seconds + 0.1;
  const Curve pitch = Vibrato(Constant(hz), 5.5, 0.006, 0.25);
  // The level settles from full to three quarters within the note, on top of the gate's attack and
  // release.
  const Curve amp = Product(Gate(0.012, seconds, 0.1), [](double t) { return 0.75 + 0.25 * std::exp(-t / 0.12); });
  Sound out = Oscillate(rate, len, Wave::Square, pitch, amp);
  Scale(out, 0.35);
  MixAt(out, Oscillate(rate, len, Wave::Triangle, pitch, amp), 0.0, 0.7);
  Lowpass(out, Constant(2600.0));
  return out;
}

Sound Glockenspiel(int rate, double hz, double seconds) {
  Sound out = Modes(rate, std::max(seconds, 0.3) + 0.6,
                    {{hz, 1.0, 0.45}, {2.76 * hz, 0.35, 0.12}, {5.4 * hz, 0.18, 0.05}, {8.93 * hz, 0.08, 0.03}});
  // Modes start at full amplitude, so this one-millisecond rise softens the strike.
  ApplyEnvelope(out, Breakpoints({{0.0, 0.0}, {0.001, 1.0}}));
  return out;
}

Sound WarmPad(int rate, double hz, double seconds) {
  const double release = 0.35;
  Sound out = Detuned(rate, seconds + release, Wave::Triangle, hz, {-0.004, 0.0, 0.004}, Gate(0.25, seconds, release));
  Lowpass(out, Constant(1400.0));
  return out;
}

Sound SawStab(int rate, double hz, double seconds) {
  Sound out = Detuned(rate, seconds + kRelease, Wave::Saw, hz, {-0.007, 0.0, 0.007}, Gate(0.003, seconds, kRelease));
  Lowpass(out, [](double t) { return 500.0 + 3200.0 * std::exp(-t / 0.1); }, 1.2);
  return out;
}

Sound SynthPluck(int rate, double hz, double seconds) {
  const double len = seconds + 0.12;
  const Curve amp = Product(Gate(0.002, seconds, 0.12), [](double t) { return 0.55 + 0.45 * std::exp(-t / 0.15); });
  Sound out = Oscillate(rate, len, Wave::Square, Constant(hz), amp);
  // The slight detune makes the two waves drift against each other: at 440 Hz the saw runs at
  // 441.32 Hz, a beat of about 1.3 per second.
  MixAt(out, Oscillate(rate, len, Wave::Saw, Constant(hz * 1.003), amp), 0.0, 0.6);
  Lowpass(out, [](double t) { return 700.0 + 4500.0 * std::exp(-t / 0.07); }, 1.4);
  return out;
}

Sound Kick(int rate, double punch) {
  // With punch 1 the pitch falls from 158 Hz towards 48 Hz; punch scales only the extra sweep, not
  // the final pitch.
  Sound out = Oscillate(rate, 0.45, Wave::Sine, [=](double t) { return 48.0 + 110.0 * punch * std::exp(-t / 0.03); },
                        Decay(0.001, 0.16));
  Saturate(out, 1.5);
  return out;
}

Sound Snare(int rate, Rng& rng) {
  Sound out = Oscillate(rate, 0.3, Wave::Triangle, Glide(240.0, 180.0, 0.05), Decay(0.001, 0.05));
  Scale(out, 0.6);
  MixAt(out, ShapedNoise(rate, 0.3, Biquad::Type::Bandpass, Constant(3200.0), 0.6, Decay(0.001, 0.08), rng), 0.0, 0.9);
  return out;
}

Sound Clap(int rate, Rng& rng) {
  // Several hands a few milliseconds apart, then the room.
  const Curve amp = [](double t) {
    double a = 0.0;
    for (double at : {0.0, 0.011, 0.021}) {
      // Taking the maximum instead of the sum stops overlapping bursts from exceeding 1. When the
      // second starts at 0.011 s, the first is down to about 0.06.
      if (t >= at) a = std::max(a, std::exp(-(t - at) / 0.004));
    }
    // The tail starts at 0.7, under the last burst's peak, and takes over about 1.5 ms later
    // because it decays far more slowly.
    return t >= 0.021 ? std::max(a, 0.7 * std::exp(-(t - 0.021) / 0.09)) : a;
  };
  return ShapedNoise(rate, 0.35, Biquad::Type::Bandpass, Constant(1300.0), 1.1, amp, rng);
}

Sound HiHat(int rate, double decay, Rng& rng) {
  // The cut-off is a fraction of the sample rate, so it stays below Nyquist at any rate: 14112 Hz
  // at 44100.
  return ShapedNoise(rate, decay * 6.0, Biquad::Type::Highpass, Constant(0.32 * rate), 0.8, Decay(0.0008, decay), rng);
}

}  // namespace sfxgen
