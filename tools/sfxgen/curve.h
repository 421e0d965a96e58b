#pragma once
// A value that changes over time (seconds): envelopes, pitch glides, filter sweeps.
#include <functional>
#include <utility>
#include <vector>

namespace sfxgen {

using Curve = std::function<double(double)>;

Curve Constant(double value);
// Straight lines between (time, value) points; holds the first and last values outside them.
Curve Breakpoints(std::vector<std::pair<double, double>> points);
// Exponential glide from `from` to `to` over `seconds`, then holds `to`.
Curve Glide(double from, double to, double seconds);
// Linear rise to 1 over `attack`, then exponential decay with time constant `tau`.
Curve Decay(double attack, double tau);
// Rises over `attack`, holds 1 until `gate`, then falls to 0 over `release` (all linear).
Curve Gate(double attack, double gate, double release);
Curve Product(Curve a, Curve b);
// `base` times (1 + depth * sin(2 pi rate t)), the depth fading in over `delay` seconds.
Curve Vibrato(Curve base, double rate, double depth, double delay = 0.0);

}  // namespace sfxgen
