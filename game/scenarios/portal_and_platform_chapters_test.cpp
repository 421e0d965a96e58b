// The portal chapter and the block and platform chapter end to end: every level is won by the
// replay kept beside it.
#include <gtest/gtest.h>

#include "game/scenarios/testing/kept_solutions.h"

namespace game {
namespace {

TEST(PortalChapterTest, EveryLevelIsWonByItsKeptSolution) {
  testing::ExpectKeptSolutionsWin(25, 36);
}

TEST(BlockAndPlatformChapterTest, EveryLevelIsWonByItsKeptSolution) {
  testing::ExpectKeptSolutionsWin(37, 48);
}

}  // namespace
}  // namespace game
