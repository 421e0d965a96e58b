#pragma once
// A second-order IIR filter section with the usual audio cookbook responses.

namespace sfxgen {

class Biquad {
 public:
  enum class Type { Lowpass, Highpass, Bandpass, Peak, HighShelf };

  // `q` is the resonance (0.707 is flat); `gainDb` only matters for Peak and HighShelf. The bandpass has 0 dB at
  // its centre, so a sweep does not change the loudness of what passes.
  void Set(Type type, double freq, double q, int rate, double gainDb = 0.0);
  double Process(double x);
  void Reset() { z1_ = z2_ = 0.0; }

 private:
  double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
  double z1_ = 0.0, z2_ = 0.0;
};

}  // namespace sfxgen
