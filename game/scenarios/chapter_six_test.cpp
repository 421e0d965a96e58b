// The springs-and-conveyors chapter end to end: every level is won by the replay kept beside it.
#include <gtest/gtest.h>

#include "game/scenarios/testing/kept_solutions.h"

namespace game {
namespace {

TEST(ChapterSixTest, EveryLevelIsWonByItsKeptSolution) { testing::ExpectKeptSolutionsWin(61, 72); }

}  // namespace
}  // namespace game
