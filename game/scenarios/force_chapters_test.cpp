// The chapters of springs and conveyors (61-72) and of hooks, ropes and blower pipes (73-84), end
// to end: every level is won by the replay kept beside it.
#include <gtest/gtest.h>

#include "game/scenarios/testing/kept_solution.h"

namespace game {
namespace {

TEST(ForceChaptersTest, EveryLevelIsWonByItsKeptSolution) {
  for (int level = 61; level <= 84; ++level) testing::ExpectKeptSolutionWins(level);
}

}  // namespace
}  // namespace game
