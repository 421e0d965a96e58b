#pragma once
// In-place Fisher-Yates shuffle. It draws from the game's one seeded generator, so a replay with
// the same seed shuffles the same way (the spawner's order of spawn points depends on it).
#include <span>
#include <utility>

#include "engine/platform/random.h"

namespace game {

class MixArray {
 public:
  template <class T>
  static void Shuffle(std::span<T> array) {
    for (size_t m = array.size(); m >= 2; --m) {
      const auto j = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(m)));
      std::swap(array[j], array[m - 1]);
    }
  }
};

}  // namespace game
