/*
 * Works out the coefficients of a second-order section and runs samples through it one at a time.
 * Set leaves the two state values alone, so it can be called between Process calls to sweep the
 * filter without a break in its memory.
 */
#include "biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfxgen {

void Biquad::Set(Type type, double freq, double q, int rate, double gainDb) {
  // Stays below half the sample rate: at 22050 the ceiling is 9922.5 Hz.
  const double f = std::clamp(freq, 10.0, 0.45 * rate);
  const double w = 2.0 * std::numbers::pi * f / rate;
  const double cw = std::cos(w);
  const double alpha = std::sin(w) / (2.0 * q);
  double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
  switch (type) {
    case Type::Lowpass:
      b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
      a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case Type::Highpass:
      b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
      a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case Type::Bandpass:
      b0 = alpha, b1 = 0, b2 = -alpha;
      a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case Type::Peak: {
      // Over 40, not 20, because the factor counts twice at the centre: +12 dB gives about 2, and
      // a gain of 2 * 2 = 4.
      const double a = std::pow(10.0, gainDb / 40.0);
      b0 = 1 + alpha * a, b1 = -2 * cw, b2 = 1 - alpha * a;
      a0 = 1 + alpha / a, a1 = -2 * cw, a2 = 1 - alpha / a;
      break;
    }
    case Type::HighShelf: {
      const double a = std::pow(10.0, gainDb / 40.0);
      const double k = 2.0 * std::sqrt(a) * alpha;
      b0 = a * ((a + 1) + (a - 1) * cw + k), b1 = -2 * a * ((a - 1) + (a + 1) * cw), b2 = a * ((a + 1) + (a - 1) * cw - k);
      a0 = (a + 1) - (a - 1) * cw + k, a1 = 2 * ((a - 1) - (a + 1) * cw), a2 = (a + 1) - (a - 1) * cw - k;
      break;
    }
  }
  b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

double Biquad::Process(double x) {
  // Transposed direct form II: stable when the coefficients change between samples.
  const double y = b0_ * x + z1_;
  // Needs the old z2_, so it comes before the line that overwrites it.
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return y;
}

}  // namespace sfxgen
