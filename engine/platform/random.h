#pragma once
// The game's one random generator. Every random choice in the game (spawn positions, effects,
// shuffles) draws from it, so that seeding it with InitState replays a run exactly.
//
// The generator (xoshiro128**) and the mapping from its integers to ranges and floats are written
// out here rather than taken from <random>: the standard distributions differ between standard
// libraries, and a replay recorded on one platform must play the same on another.
#include <array>
#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

class Random {
 public:
  // The generator's whole state; saving and restoring it resumes a sequence exactly.
  using State = std::array<std::uint32_t, 4>;

  // Seeds the generator. The same seed gives the same sequence everywhere.
  static void InitState(int seed);

  static State state();
  // A state of four zero words would stay zero forever; it is replaced by the state of seed 0.
  static void setState(const State& state);

  // An integer in [min, maxExclusive). When maxExclusive <= min, returns min.
  static int Range(int min, int maxExclusive);

  // A float in [min, maxInclusive] (both ends can come out). Order does not matter:
  // Range(2, 1) gives a value between 1 and 2.
  static float Range(float min, float maxInclusive);

  // A float in [0, 1], both ends included.
  static float value();

  // A point inside (or on) the sphere of radius 1, uniformly spread over its volume.
  static glm::vec3 insideUnitSphere();

  // A point inside (or on) the circle of radius 1, uniformly spread over its area.
  static glm::vec2 insideUnitCircle();

  // The next raw 32-bit output; the building block of everything above.
  static std::uint32_t NextUInt();
};

}  // namespace engine
