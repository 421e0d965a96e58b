/*
 * Checks the level list through the catalogue that the loader builds: lookup, links, caching and
 * tags. The loaders are plain local objects, and the tests call Load themselves instead of relying
 * on Awake.
 */
#include "game/round/data.h"

#include <gtest/gtest.h>

#include "game/round/data_loader.h"

namespace game {
namespace {

TEST(DataTest, GetClampsPastTheEndAndChainsLevels) {
  DataLoader loader;
  const auto& normal = *loader.Load()[0];
  ASSERT_EQ(normal.Count(), 180);
  EXPECT_EQ(normal.Get(1)->level, 1);
  // 200 is clamped to 180, the last level.
  EXPECT_EQ(normal.Get(200)->level, 180);
  EXPECT_EQ(normal.Get(12)->next, normal.Get(13));
  EXPECT_EQ(normal.Get(180)->next, nullptr);
  EXPECT_EQ(normal.Get(5)->gameMode, GameModeNew::Normal);
}

TEST(DataTest, LoadIsBuiltOnceAndLoadNewFreshEachTime) {
  DataLoader loader;
  const auto* first = loader.Load()[1].get();
  EXPECT_EQ(loader.Load()[1].get(), first);
  EXPECT_EQ(first->Count(), 20);
  EXPECT_EQ(loader.Load()[2]->Count(), 27);
  // Both temporary catalogues live until the comparison is done, so the second cannot reuse the
  // first one's address.
  EXPECT_NE(DataLoader::LoadNew()[1].get(), DataLoader::LoadNew()[1].get());
}

TEST(DataTest, LoadNewTagsTheChallengeLists) {
  const auto lists = DataLoader::LoadNew();
  EXPECT_EQ(lists[0]->Count(), 0);
  ASSERT_EQ(lists[1]->Count(), 20);
  ASSERT_EQ(lists[2]->Count(), 27);
  EXPECT_EQ(lists[1]->Get(20)->gameMode, GameModeNew::BottleGlass);
  EXPECT_EQ(lists[2]->Get(1)->gameMode, GameModeNew::TimeLimit);
  EXPECT_EQ(lists[2]->Get(26)->next, lists[2]->Get(27));
}

TEST(DataTest, LevelsAreEqualByNumberAlone) {
  LevelData a(7), b(7), c(8);
  // Gives b a kind of its own to show that Equals ignores it.
  b.gameMode = GameModeNew::TimeLimit;
  EXPECT_TRUE(a.Equals(b));
  EXPECT_FALSE(a.Equals(c));
}

}  // namespace
}  // namespace game
