/*
 * Builds curves as closures that own copies of their parameters, so a curve outlives the arguments
 * it was made from. Product and Vibrato wrap other curves and evaluate them at the same t.
 */
#include "curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfxgen {

Curve Constant(double value) {
  return [value](double) { return value; };
}

// Needs at least one point, in ascending time; two points at the same time make a step.
Curve Breakpoints(std::vector<std::pair<double, double>> points) {
  return [points = std::move(points)](double t) {
    if (t <= points.front().first) return points.front().second;
    for (std::size_t i = 1; i < points.size(); ++i) {
      const auto& [t1, v1] = points[i];
      if (t <= t1) {
        const auto& [t0, v0] = points[i - 1];
        return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
      }
    }
    return points.back().second;
  };
}

Curve Glide(double from, double to, double seconds) {
  return [=](double t) {
    const double u = seconds > 0 ? std::clamp(t / seconds, 0.0, 1.0) : 1.0;
    // Equal times give equal ratios, so 300 to 1200 passes 600 halfway; neither end may be zero.
    return from * std::pow(to / from, u);
  };
}

Curve Decay(double attack, double tau) {
  return [=](double t) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
  };
}

// `gate` is a time from the start, not a hold length: Gate(0.04, 0.24, 0.06) reaches 0 at 0.30.
Curve Gate(double attack, double gate, double release) {
  return [=](double t) {
    if (t < attack) return t / attack;
    if (t < gate) return 1.0;
    return std::max(0.0, 1.0 - (t - gate) / release);
  };
}

Curve Product(Curve a, Curve b) {
  return [a = std::move(a), b = std::move(b)](double t) { return a(t) * b(t); };
}

Curve Vibrato(Curve base, double rate, double depth, double delay) {
  return [base = std::move(base), rate, depth, delay](double t) {
    const double fadeIn = delay > 0 ? std::clamp(t / delay, 0.0, 1.0) : 1.0;
    return base(t) * (1.0 + depth * fadeIn * std::sin(2.0 * std::numbers::pi * rate * t));
  };
}

}  // namespace sfxgen
