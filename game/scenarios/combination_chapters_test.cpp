// The combination chapters (10 to 15, levels 109 to 180) end to end: every level is won by the
// replay kept beside it.
#include <gtest/gtest.h>

#include "game/scenarios/testing/kept_solutions.h"

namespace game {
namespace {

class CombinationChapterTest : public ::testing::TestWithParam<int> {};

TEST_P(CombinationChapterTest, EveryLevelIsWonByItsKeptSolution) {
  const int first = (GetParam() - 1) * 12 + 1;
  testing::ExpectKeptSolutionsWin(first, first + 11);
}

INSTANTIATE_TEST_SUITE_P(Chapters, CombinationChapterTest, ::testing::Range(10, 16),
                         [](const ::testing::TestParamInfo<int>& info) { return "Chapter" + std::to_string(info.param); });

}  // namespace
}  // namespace game
