/*
 * Builds reusable sounds by giving a sine, filtered noise or resonant modes a curve for pitch or
 * cutoff and another for loudness, then layering the results with MixAt. Lengths are in seconds,
 * either passed in or derived from the decay time. Noisy blocks draw from the caller's Rng, so the
 * order of calls on one generator matters.
 */
#include "blocks.h"

#include <algorithm>
#include <cmath>

#include "filter.h"
#include "noise.h"
#include "oscillator.h"

namespace sfxgen {

Sound Whoosh(int rate, double seconds, double lowHz, double highHz, Rng& rng) {
  // The geometric mean is the middle in pitch, not in Hz: 300 and 1600 give about 693.
  const double mid = std::sqrt(lowHz * highHz);
  const Curve sweep = Breakpoints({{0.0, lowHz}, {0.45 * seconds, highHz}, {seconds, mid}});
  const Curve swell = [seconds](double t) {
    const double u = std::clamp(t / seconds, 0.0, 1.0);
    // The power 0.7 brings the peak forward, to about 0.37 of the length instead of half.
    return std::pow(std::sin(3.14159265358979 * std::pow(u, 0.7)), 2.0);
  };
  Sound out = ShapedNoise(rate, seconds, Biquad::Type::Bandpass, sweep, 1.3, swell, rng);
  Lowpass(out, Constant(highHz * 1.5));
  return out;
}

Sound Thump(int rate, double fromHz, double toHz, double tau) {
  const double len = 6.0 * tau;
  return Oscillate(rate, len, Wave::Sine, Glide(fromHz, toHz, 2.0 * tau), Decay(0.002, tau));
}

Sound Click(int rate, double hz, double tau, Rng& rng) {
  return ShapedNoise(rate, 8.0 * tau, Biquad::Type::Bandpass, Constant(hz), 1.5, Decay(0.0003, tau), rng);
}

Sound Bloop(int rate, double fromHz, double toHz, double seconds) {
  const Curve pitch = Glide(fromHz, toHz, 0.6 * seconds);
  // A 3 ms rise, then a squared fade that reaches zero at `seconds`; without the max, a later t
  // would square a negative value and grow loud again.
  const Curve amp = [seconds](double t) { return std::min(1.0, t / 0.003) * std::pow(std::max(0.0, 1.0 - t / seconds), 2.0); };
  return Oscillate(rate, seconds, Wave::Sine, pitch, amp);
}

Sound Blast(int rate, double seconds, double brightHz, double darkHz, double tau, Rng& rng) {
  Sound out = ShapedNoise(rate, seconds, Biquad::Type::Lowpass, Glide(brightHz, darkHz, 3.0 * tau), 0.8,
                          Decay(0.004, tau), rng);
  MixAt(out, Oscillate(rate, seconds, Wave::Sine, Glide(90.0, 32.0, 2.0 * tau), Decay(0.005, 0.8 * tau)), 0.0, 0.8);
  return out;
}

Sound Bell(int rate, double hz, double seconds, double brightness) {
  Sound out = FmTone(rate, seconds, Constant(hz), 3.5, [=](double t) { return brightness * (0.4 + 2.2 * std::exp(-t / 0.05)); },
                     Decay(0.001, seconds / 4.5));
  MixAt(out, Oscillate(rate, seconds, Wave::Sine, Constant(2.0 * hz), Decay(0.001, seconds / 8.0)), 0.0, 0.25);
  return out;
}

Sound BellArpeggio(int rate, const std::vector<double>& hz, double step, double ring, double brightness) {
  Sound out = Silence(rate, step * static_cast<double>(hz.size()) + ring);
  for (std::size_t i = 0; i < hz.size(); ++i) MixAt(out, Bell(rate, hz[i], ring, brightness), step * static_cast<double>(i), 0.7);
  return out;
}

Sound Knock(int rate, double hz, const std::vector<double>& ratios, double tau, Rng& rng) {
  std::vector<Mode> modes;
  double amp = 1.0;
  for (double r : ratios) {
    // Higher modes die sooner and start weaker: a ratio of 4 halves the decay time, and the
    // amplitudes run 1, 0.55, 0.3025.
    modes.push_back({hz * r, amp, tau / std::sqrt(r)});
    amp *= 0.55;
  }
  Sound out = Modes(rate, 8.0 * tau, modes);
  // Softens the onset of the resonances only; the click is mixed in afterwards and keeps its own
  // attack.
  ApplyEnvelope(out, Breakpoints({{0.0, 0.0}, {0.0008, 1.0}}));
  MixAt(out, Click(rate, 2.5 * hz, 0.0015, rng), 0.0, 0.8);
  return out;
}

}  // namespace sfxgen
