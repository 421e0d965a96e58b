// The portal chapter and the block and platform chapter end to end: every level is won by the
// replay kept beside it.
#include <gtest/gtest.h>

#include "game/scenarios/testing/kept_solution.h"

namespace game {
namespace {

TEST(PortalChapterTest, EveryLevelIsWonByItsKeptSolution) {
  for (int level = 25; level <= 36; ++level) testing::ExpectKeptSolutionWins(level);
}

TEST(BlockAndPlatformChapterTest, EveryLevelIsWonByItsKeptSolution) {
  for (int level = 37; level <= 48; ++level) testing::ExpectKeptSolutionWins(level);
}

}  // namespace
}  // namespace game
