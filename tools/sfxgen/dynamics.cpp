#include "dynamics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "biquad.h"

namespace sfxgen {

double ToDb(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-12)); }
double FromDb(double db) { return std::pow(10.0, db / 20.0); }

double Peak(const Sound& sound) {
  double peak = 0.0;
  for (float x : sound.samples) peak = std::max(peak, static_cast<double>(std::abs(x)));
  return peak;
}

double GatedRms(const Sound& sound, double gateDb) {
  const auto window = static_cast<std::size_t>(0.05 * sound.rate);
  std::vector<double> powers;
  for (std::size_t start = 0; start < sound.samples.size(); start += window) {
    const std::size_t end = std::min(start + window, sound.samples.size());
    double sum = 0.0;
    for (std::size_t i = start; i < end; ++i) sum += static_cast<double>(sound.samples[i]) * sound.samples[i];
    powers.push_back(sum / static_cast<double>(window));
  }
  if (powers.empty()) return 0.0;
  const double loudest = *std::max_element(powers.begin(), powers.end());
  const double gate = loudest * FromDb(-gateDb) * FromDb(-gateDb);
  double sum = 0.0;
  int count = 0;
  for (double p : powers) {
    if (p < gate) continue;
    sum += p;
    ++count;
  }
  return std::sqrt(sum / count);
}

double Loudness(const Sound& sound) {
  Sound weighted = sound;
  Biquad shelf, lowCut;
  shelf.Set(Biquad::Type::HighShelf, 1681.97, 0.7072, sound.rate, 4.0);
  lowCut.Set(Biquad::Type::Highpass, 38.135, 0.5003, sound.rate);
  for (float& x : weighted.samples) x = static_cast<float>(lowCut.Process(shelf.Process(x)));
  return GatedRms(weighted);
}

void LimitPeaks(Sound& sound, double ceiling) {
  const std::size_t n = sound.samples.size();
  const auto lookahead = std::max<std::size_t>(1, static_cast<std::size_t>(0.002 * sound.rate));
  const double recover = 1.0 - std::exp(-1.0 / (0.05 * sound.rate));
  // Gain each sample needs on its own, then the lowest gain needed within the look-ahead.
  std::vector<double> need(n);
  for (std::size_t i = 0; i < n; ++i) need[i] = std::min(1.0, ceiling / std::max(1e-9, static_cast<double>(std::abs(sound.samples[i]))));
  std::vector<double> gain(n);
  double held = 1.0;
  for (std::size_t i = 0; i < n; ++i) {
    double lowest = 1.0;
    for (std::size_t j = i; j < std::min(n, i + lookahead); ++j) lowest = std::min(lowest, need[j]);
    held = std::min(lowest, held + (1.0 - held) * recover);
    gain[i] = held;
  }
  // Averaging over the look-ahead turns each drop into a ramp; every gain averaged into a peak's
  // sample already looked ahead to that peak, so the peak still ends up at or below the ceiling.
  double sum = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    sum += gain[i];
    if (i >= lookahead) sum -= gain[i - lookahead];
    const double window = static_cast<double>(std::min(i + 1, lookahead));
    // Before a full window exists, the missing leading samples count as gain 1.
    const double average = (sum + static_cast<double>(lookahead) - window) / static_cast<double>(lookahead);
    sound.samples[i] = static_cast<float>(sound.samples[i] * std::min(average, need[i]));
  }
}

double Normalise(Sound& sound, double targetDb, double ceilingDb, double maxLimitDb) {
  const double rms = Loudness(sound);
  const double peak = Peak(sound);
  if (rms <= 0.0 || peak <= 0.0) return 1.0;
  const double gain = std::min(FromDb(targetDb) / rms, FromDb(ceilingDb + maxLimitDb) / peak);
  Scale(sound, gain);
  if (gain * peak > FromDb(ceilingDb)) LimitPeaks(sound, FromDb(ceilingDb));
  return gain;
}

void FadeEdges(Sound& sound, double fadeInSeconds, double fadeOutSeconds) {
  const std::size_t n = sound.samples.size();
  const auto fadeIn = std::min(n, static_cast<std::size_t>(fadeInSeconds * sound.rate));
  const auto fadeOut = std::min(n, static_cast<std::size_t>(fadeOutSeconds * sound.rate));
  auto shape = [](double u) { return 0.5 - 0.5 * std::cos(std::numbers::pi * u); };
  for (std::size_t i = 0; i < fadeIn; ++i) sound.samples[i] *= static_cast<float>(shape(static_cast<double>(i) / fadeIn));
  // The last sample lands on exactly zero.
  for (std::size_t i = 0; i < fadeOut; ++i)
    sound.samples[n - 1 - i] *= static_cast<float>(shape(static_cast<double>(i) / fadeOut));
}

void EndSmoothly(Sound& sound) { FadeEdges(sound, 0.0, 0.004); }

void TrimTail(Sound& sound, double belowPeakDb) {
  const double threshold = Peak(sound) * FromDb(-belowPeakDb);
  std::size_t last = sound.samples.size();
  while (last > 0 && std::abs(sound.samples[last - 1]) < threshold) --last;
  // Keep a few milliseconds past the last audible sample for the fade-out to work on.
  sound.samples.resize(std::min(sound.samples.size(), last + static_cast<std::size_t>(0.01 * sound.rate)));
}

}  // namespace sfxgen
