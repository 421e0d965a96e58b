#pragma once
// Noise sources: plain white noise, and sparse crackle made of tiny random clicks.
#include "biquad.h"
#include "curve.h"
#include "rng.h"
#include "sound.h"

namespace sfxgen {

Sound WhiteNoise(int rate, double seconds, Rng& rng);
// Noise through a (possibly sweeping) filter, shaped by `amp`.
Sound ShapedNoise(int rate, double seconds, Biquad::Type type, const Curve& freq, double q, const Curve& amp, Rng& rng);
// Random clicks, `density(t)` per second on average, each a short burst of noise a few
// milliseconds long with a random level; high-passed at `brightHz` (fire crackle, crunch, sparks).
Sound Crackle(int rate, double seconds, const Curve& density, double brightHz, Rng& rng);

}  // namespace sfxgen
