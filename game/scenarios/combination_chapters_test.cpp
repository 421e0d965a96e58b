// The combination chapters (levels 109 onwards) end to end: every level is won by the replay kept
// beside it.
#include <gtest/gtest.h>

#include "game/scenarios/testing/kept_solutions.h"

namespace game {
namespace {

TEST(CombinationChaptersTest, ChapterTenIsWonByItsKeptSolutions) {
  testing::ExpectKeptSolutionsWin(109, 120);
}

TEST(CombinationChaptersTest, ChapterElevenIsWonByItsKeptSolutions) {
  testing::ExpectKeptSolutionsWin(121, 132);
}

TEST(CombinationChaptersTest, ChapterTwelveIsWonByItsKeptSolutions) {
  testing::ExpectKeptSolutionsWin(133, 144);
}

TEST(CombinationChaptersTest, ChapterThirteenIsWonByItsKeptSolutions) {
  testing::ExpectKeptSolutionsWin(145, 156);
}

TEST(CombinationChaptersTest, ChapterFourteenIsWonByItsKeptSolutions) {
  testing::ExpectKeptSolutionsWin(157, 168);
}

TEST(CombinationChaptersTest, ChapterFifteenIsWonByItsKeptSolutions) {
  testing::ExpectKeptSolutionsWin(169, 180);
}

}  // namespace
}  // namespace game
