// The water chapter (85-96) and the switches and follow-the-ball chapter (97-108) end to end:
// every level is won by the replay kept beside it.
#include <gtest/gtest.h>

#include "game/scenarios/testing/kept_solution.h"

namespace game {
namespace {

TEST(WaterChapterTest, EveryLevelIsWonByItsKeptSolution) {
  for (int level = 85; level <= 96; ++level) testing::ExpectKeptSolutionWins(level);
}

TEST(SwitchAndFollowChapterTest, EveryLevelIsWonByItsKeptSolution) {
  for (int level = 97; level <= 108; ++level) testing::ExpectKeptSolutionWins(level);
}

}  // namespace
}  // namespace game
