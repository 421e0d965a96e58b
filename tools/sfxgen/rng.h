#pragma once
// A small seeded random generator (splitmix64). The standard distributions differ between
// library versions, so the generator and its mapping to numbers are written out here to keep
// every generated clip identical from run to run and machine to machine.
#include <cstdint>

namespace sfxgen {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  // Uniform in [lo, hi).
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  // Uniform in [-1, 1).
  double Signed() { return Range(-1.0, 1.0); }

 private:
  std::uint64_t state_;
};

}  // namespace sfxgen
