#include <algorithm>
#include <cmath>

#include "blocks.h"
#include "clips.h"
#include "filter.h"
#include "noise.h"
#include "oscillator.h"

namespace sfxgen {
namespace {

// How one shatter differs from another.
struct Shatter {
  double seconds;       // how long shards keep falling
  int shards;           // number of tinkling pieces
  double lowHz, highHz; // pitch range of the pieces
  double secondWave;    // time at which a second lot lands (0: none)
  std::uint64_t seed;
};

constexpr Shatter kShatters[] = {
    {1.0, 90, 2500.0, 9000.0, 0.0, 201},    // a full glass bursting
    {0.55, 60, 3500.0, 11000.0, 0.0, 202},  // a quick bright crash
    {1.1, 70, 2000.0, 7000.0, 0.38, 203},   // a crash, then the pieces landing
};

// A small piece of glass: two inharmonic partials, very short.
Sound Shard(int rate, double hz, double tau, Rng& rng) {
  return Modes(rate, 6.0 * tau, {{hz, 1.0, tau}, {hz * rng.Range(1.5, 2.7), 0.5, 0.6 * tau}});
}

double ShardTime(const Shatter& s, int index, Rng& rng) {
  const double early = 0.8 * s.seconds * std::pow(rng.Unit(), 2.2);  // most pieces fly at once
  if (s.secondWave > 0.0 && index % 2 == 1) return s.secondWave + 0.4 * early;
  return early;
}

}  // namespace

Sound GlassClink(int rate) {
  Rng rng(200);
  Sound out = Modes(rate, 0.7, {{2100.0, 1.0, 0.35}, {2100.0 * 2.32, 0.6, 0.22}, {2100.0 * 4.25, 0.35, 0.12}, {2100.0 * 6.63, 0.2, 0.07}});
  ApplyEnvelope(out, Breakpoints({{0.0, 0.0}, {0.0005, 1.0}}));
  MixAt(out, Click(rate, 6000.0, 0.0008, rng), 0.0, 0.7);
  return out;
}

Sound GlassShatter(int rate, int variant) {
  const Shatter& s = kShatters[std::clamp(variant, 0, 2)];
  Rng rng(s.seed);
  // The crack of the impact.
  Sound out = ShapedNoise(rate, 0.12, Biquad::Type::Highpass, Constant(1200.0), 0.7, Decay(0.0005, 0.02), rng);
  MixAt(out, Thump(rate, 400.0, 200.0, 0.02), 0.0, 0.4);
  // The breaking hiss.
  MixAt(out, ShapedNoise(rate, 0.7, Biquad::Type::Highpass, Constant(3000.0), 0.7, Decay(0.001, 0.12), rng), 0.0, 0.45);
  for (int i = 0; i < s.shards; ++i) {
    const double at = ShardTime(s, i, rng);
    const double level = rng.Range(0.15, 1.0) * (1.0 - 0.6 * std::min(1.0, at / s.seconds));
    MixAt(out, Shard(rate, rng.Range(s.lowHz, s.highHz), rng.Range(0.008, 0.05), rng), 0.003 + at, 0.35 * level);
  }
  return out;
}

}  // namespace sfxgen
