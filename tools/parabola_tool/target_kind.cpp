/*
 * Decides by tag or component whether an object is a target, and picks the test that fits a map's
 * rule.
 */
#include "tools/parabola_tool/target_kind.h"

#include "engine/core/game_object.h"

namespace tool {

bool TargetKind::IsCountingCup(const engine::GameObject& object) { return object.CompareTag("TrueCup"); }

bool TargetKind::IsStar(const engine::GameObject& object) { return object.GetComponentByName("StarTrigger") != nullptr; }

bool TargetKind::IsGlass(const engine::GameObject& object) { return object.CompareTag("Glass"); }

TargetKind::Predicate TargetKind::ScoredBy(game::MODE mode) {
  switch (mode) {
    case game::MODE::MODE2: return IsStar;
    // Both glass rules share one test; MODE4 falls to the cups below.
    case game::MODE::MODE3:
    case game::MODE::MODE5: return IsGlass;
    default: return IsCountingCup;
  }
}

}  // namespace tool
