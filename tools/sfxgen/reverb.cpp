/*
 * Adds a room to a clip with four parallel feedback combs, averaged and passed through two
 * all-passes in series. The clip is lengthened first so the tail has space to ring out, and the
 * dry signal is kept at full level. Delay lines are created anew on each call, so nothing carries
 * over between clips.
 */
#include "reverb.h"

#include <array>
#include <cmath>
#include <vector>

namespace sfxgen {
namespace {

// A delay line used either as a feedback comb (with a damping low-pass in the loop) or as an all-pass.
class DelayLine {
 public:
  // At least one slot, since Advance takes a remainder by the size and a tiny room could round the
  // length down to 0.
  explicit DelayLine(std::size_t length) : buffer_(std::max<std::size_t>(length, 1), 0.0) {}

  double Comb(double x, double feedback, double damping) {
    const double out = buffer_[pos_];
    // Only the fed-back signal is smoothed, so high frequencies lose more on each trip and the
    // tail darkens as it fades.
    lowpass_ = out * (1.0 - damping) + lowpass_ * damping;
    buffer_[pos_] = x + lowpass_ * feedback;
    Advance();
    return out;
  }

  double AllPass(double x, double g) {
    const double delayed = buffer_[pos_];
    const double out = delayed - g * x;
    buffer_[pos_] = x + g * out;
    Advance();
    return out;
  }

 private:
  void Advance() { pos_ = (pos_ + 1) % buffer_.size(); }
  std::vector<double> buffer_;
  std::size_t pos_ = 0;
  double lowpass_ = 0.0;
};

}  // namespace

void AddReverb(Sound& sound, double wet, double roomSize, double feedback) {
  // The delays are unequal so that the combs' echoes don't fall together.
  constexpr std::array<double, 4> kCombMs = {29.7, 37.1, 41.1, 43.7};
  constexpr std::array<double, 2> kAllPassMs = {5.0, 1.7};
  auto samplesOf = [&](double ms) { return static_cast<std::size_t>(ms * 0.001 * roomSize * sound.rate); };
  std::vector<DelayLine> combs, allPasses;
  for (double ms : kCombMs) combs.emplace_back(samplesOf(ms));
  for (double ms : kAllPassMs) allPasses.emplace_back(samplesOf(ms));

  // Long enough for the tail to fall about 60 dB.
  const double loopSeconds = kCombMs.back() * 0.001 * roomSize;
  // A fall of 60 dB is a factor of 1000, or three decades. Feedback 0.8 loses about 0.097 decades
  // per trip, so it takes about 31 trips, or 2.2 s at room size 1.6. Feedback must lie strictly
  // between 0 and 1.
  const double tailSeconds = loopSeconds * 3.0 / -std::log10(feedback);
  const std::size_t dryLength = sound.samples.size();
  sound.samples.resize(dryLength + static_cast<std::size_t>(tailSeconds * sound.rate), 0.0f);
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    // Past the dry length the input is silence, and only the delay lines still feed the output.
    const double x = i < dryLength ? sound.samples[i] : 0.0;
    double sum = 0.0;
    for (DelayLine& c : combs) sum += c.Comb(x, feedback, 0.3);
    double y = sum * 0.25;
    for (DelayLine& a : allPasses) y = a.AllPass(y, 0.6);
    sound.samples[i] = static_cast<float>(x + wet * y);
  }
}

}  // namespace sfxgen
