#pragma once
// The objects a level's goal counts: cups tagged "TrueCup" (decoys are "FakeCup"), stars (a
// StarTrigger), glasses tagged "Glass".
#include <functional>

#include "game/shared/modes.h"

namespace engine {
class GameObject;
}

namespace tool {

class TargetKind {
 public:
  using Predicate = std::function<bool(const engine::GameObject&)>;

  static bool IsCountingCup(const engine::GameObject& object);
  static bool IsStar(const engine::GameObject& object);
  static bool IsGlass(const engine::GameObject& object);
  // What a map of rule `mode` scores with: stars for MODE2, glasses for MODE3, cups otherwise.
  static Predicate ScoredBy(game::MODE mode);
};

}  // namespace tool
