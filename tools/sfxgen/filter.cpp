/*
 * Runs a clip in place through one biquad, whose state carries over from each sample to the next.
 */
#include "filter.h"

namespace sfxgen {

void Filter(Sound& sound, Biquad::Type type, const Curve& freq, double q) {
  constexpr std::size_t kRetune = 16;
  Biquad bq;
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    // Index 0 meets the test, so the filter is tuned before it is first used; the curve is read in
    // seconds.
    if (i % kRetune == 0) bq.Set(type, freq(static_cast<double>(i) / sound.rate), q, sound.rate);
    sound.samples[i] = static_cast<float>(bq.Process(sound.samples[i]));
  }
}

void PeakEq(Sound& sound, double freq, double q, double gainDb) {
  Biquad bq;
  bq.Set(Biquad::Type::Peak, freq, q, sound.rate, gainDb);
  for (float& x : sound.samples) x = static_cast<float>(bq.Process(x));
}

}  // namespace sfxgen
