#include "engine/platform/random.h"

#include <random>

#include "engine/core/world_local.h"

namespace engine {
namespace {

// splitmix64 spreads a small seed over the whole state, so that nearby seeds give unrelated
// sequences and no seed yields the all-zero state.
std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

Random::State StateFromSeed(std::uint32_t seed) {
  std::uint64_t x = seed;
  const std::uint64_t a = SplitMix64(x);
  const std::uint64_t b = SplitMix64(x);
  Random::State s = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
                     static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
  if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
  return s;
}

// Until the game seeds it, each world's generator starts from an unpredictable seed, as a fresh
// run should.
Random::State& Current() {
  static WorldLocal<Random::State> state{[] { return StateFromSeed(std::random_device{}()); }};
  return *state;
}

constexpr std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// [0, 1] from the top 24 bits: every result is an exact float, and 0 and 1 are both reachable.
float UnitInclusive(std::uint32_t bits) {
  return static_cast<float>(bits >> 8) / 16777215.0f;
}

}  // namespace

void Random::InitState(int seed) { Current() = StateFromSeed(static_cast<std::uint32_t>(seed)); }

Random::State Random::state() { return Current(); }

void Random::setState(const State& state) {
  Current() = (state[0] | state[1] | state[2] | state[3]) == 0 ? StateFromSeed(0) : state;
}

std::uint32_t Random::NextUInt() {
  State& s = Current();
  const std::uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
  const std::uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // The span fits in 32 bits even for the full int range.
  const std::uint32_t span =
      static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(min));
  // Lemire's multiply-and-reject: unbiased, and the same draws on every platform.
  std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * span;
  std::uint32_t low = static_cast<std::uint32_t>(m);
  if (low < span) {
    const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
    while (low < threshold) {
      m = static_cast<std::uint64_t>(NextUInt()) * span;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(m >> 32));
}

float Random::Range(float min, float maxInclusive) {
  const float t = value();
  const float result = min + (maxInclusive - min) * t;
  // Rounding can step just past an end; keep the promise that the result lies between them.
  const float lo = min < maxInclusive ? min : maxInclusive;
  const float hi = min < maxInclusive ? maxInclusive : min;
  if (result < lo) return lo;
  if (result > hi) return hi;
  return result;
}

float Random::value() { return UnitInclusive(NextUInt()); }

glm::vec3 Random::insideUnitSphere() {
  // Rejection from the cube [-1, 1]^3: uses only exact float operations, so it replays
  // bit for bit (a cube root or a sine would depend on the maths library).
  for (;;) {
    const glm::vec3 p(value() * 2.0f - 1.0f, value() * 2.0f - 1.0f, value() * 2.0f - 1.0f);
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

glm::vec2 Random::insideUnitCircle() {
  for (;;) {
    const glm::vec2 p(value() * 2.0f - 1.0f, value() * 2.0f - 1.0f);
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
}

}  // namespace engine
