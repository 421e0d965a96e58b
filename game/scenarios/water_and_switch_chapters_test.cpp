// The water chapter (85-96) and the switches and follow-the-ball chapter (97-108) end to end:
// every level is won by the replay kept beside it.
#include <gtest/gtest.h>

#include "game/scenarios/testing/kept_solutions.h"

namespace game {
namespace {

TEST(WaterChapterTest, EveryLevelIsWonByItsKeptSolution) {
  testing::ExpectKeptSolutionsWin(85, 96);
}

TEST(SwitchAndFollowChapterTest, EveryLevelIsWonByItsKeptSolution) {
  testing::ExpectKeptSolutionsWin(97, 108);
}

}  // namespace
}  // namespace game
