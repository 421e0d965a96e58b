/*
 * Builds clips and edits them sample by sample, turning start times and lengths in seconds into
 * indices by rounding seconds times rate. Silence and Repeat return new clips, while the others
 * change the one passed in. Nothing here clamps, so a mix or gain can leave [-1, 1].
 */
#include "sound.h"

#include <algorithm>
#include <cmath>

namespace sfxgen {

Sound Silence(int rate, double seconds) {
  Sound s;
  s.rate = rate;
  s.samples.assign(static_cast<std::size_t>(std::max(0.0, std::round(seconds * rate))), 0.0f);
  return s;
}

void MixAt(Sound& dst, const Sound& src, double atSeconds, double gain) {
  // A negative time starts at index 0. src.rate is not consulted, so both clips must share one
  // rate.
  const auto start = static_cast<std::size_t>(std::max(0.0, std::round(atSeconds * dst.rate)));
  if (dst.samples.size() < start + src.samples.size()) dst.samples.resize(start + src.samples.size(), 0.0f);
  for (std::size_t i = 0; i < src.samples.size(); ++i)
    dst.samples[start + i] += static_cast<float>(gain * src.samples[i]);
}

void Scale(Sound& sound, double gain) {
  for (float& x : sound.samples) x = static_cast<float>(x * gain);
}

void ApplyEnvelope(Sound& sound, const Curve& envelope) {
  for (std::size_t i = 0; i < sound.samples.size(); ++i)
    sound.samples[i] = static_cast<float>(sound.samples[i] * envelope(static_cast<double>(i) / sound.rate));
}

void Saturate(Sound& sound, double drive) {
  // With drive 2, an input of 0.5 becomes tanh(1) / tanh(2), about 0.79, while 1 stays 1.
  const double norm = 1.0 / std::tanh(drive);
  for (float& x : sound.samples) x = static_cast<float>(std::tanh(drive * x) * norm);
}

Sound Repeat(const Sound& sound, int times) {
  Sound out;
  out.rate = sound.rate;
  for (int i = 0; i < times; ++i) out.samples.insert(out.samples.end(), sound.samples.begin(), sound.samples.end());
  return out;
}

}  // namespace sfxgen
