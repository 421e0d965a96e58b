// The chapters of springs and conveyors (61-72) and of hooks, ropes and blower pipes (73-84), end
// to end: every level is won by the replay kept beside it.
#include <gtest/gtest.h>

#include "game/scenarios/testing/kept_solutions.h"

namespace game {
namespace {

TEST(ChapterSixTest, EveryLevelIsWonByItsKeptSolution) { testing::ExpectKeptSolutionsWin(61, 72); }

TEST(ChapterSevenTest, EveryLevelIsWonByItsKeptSolution) { testing::ExpectKeptSolutionsWin(73, 84); }

}  // namespace
}  // namespace game
