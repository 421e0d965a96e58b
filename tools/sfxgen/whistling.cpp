#include "whistling.h"

#include "filter.h"
#include "noise.h"
#include "oscillator.h"

namespace sfxgen {

Sound Whistling(int rate, double seconds, const Curve& pitch, const Curve& amp, Rng& rng) {
  const Curve wavering = Vibrato(pitch, 6.0, 0.006);
  Sound out = Oscillate(rate, seconds, Wave::Sine, wavering, amp);
  // The breath follows the note: noise through a narrow band at the whistled pitch.
  MixAt(out, ShapedNoise(rate, seconds, Biquad::Type::Bandpass, wavering, 6.0, amp, rng), 0.0, 0.25);
  return out;
}

}  // namespace sfxgen
