/*
 * Checks how a level map makes, names, freezes, cleans and restores its playable copy, using small
 * templates built in code instead of loaded content. Some tests call Attach, Clean or MakeClone
 * directly to look at one step, while others go through StartRound to see the whole setup together
 * with the round. Each test builds its own scene, and the loops build a new one per case, so
 * copies and counters do not carry over.
 */
#include "game/round/level_map.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game/round/spawn_position.h"
#include "game/round/testing/level_fixture.h"

namespace game {
namespace {

using testing::MakeTemplate;
using testing::RoundScene;

TEST(LevelMapTest, AttachNamesEachCopyWithTheNextNumber) {
  RoundScene scene;
  auto* map = MakeTemplate(scene.world, MODE::MODE1, 3)->GetComponent<LevelMap>();
  map->Attach();
  EXPECT_EQ(map->content->name(), "map0");
  map->Attach();
  EXPECT_EQ(map->content->name(), "map1");
  // The counter holds the number for the next copy, so it is one ahead of the name "map1".
  EXPECT_EQ(map->t, 2);
  EXPECT_TRUE(map->isAttached);
}

TEST(LevelMapTest, AttachFindsTheSlotsAndKeepsTheTemplateInactive) {
  RoundScene scene;
  auto* map = MakeTemplate(scene.world, MODE::MODE1, 3)->GetComponent<LevelMap>();
  map->Attach();
  EXPECT_FALSE(map->templateMap->activeSelf());
  EXPECT_EQ(map->dynamicObj->name(), "Dynamic");
  // Being active in the hierarchy needs the copied map above it to be switched on as well, not
  // just the moving part.
  EXPECT_TRUE(map->dynamicContent->activeInHierarchy());
  for (int i = 0; i < LevelMap::kBallSlots; ++i) {
    ASSERT_TRUE(map->listBall[static_cast<size_t>(i)]);
    EXPECT_EQ(map->listBall[static_cast<size_t>(i)]->name(), "Ball " + std::to_string(i + 1));
    // The slots must belong to the copy; a slot found in the template would have the right name
    // but sit in an inactive map.
    EXPECT_TRUE(map->listBall[static_cast<size_t>(i)]->transform()->IsChildOf(map->content->transform()));
  }
}

TEST(LevelMapTest, AnAuthoredBallListShorterThanTheSlotsStillGetsEverySlot) {
  for (size_t authored : {size_t{0}, size_t{2}}) {
    RoundScene scene;
    engine::GameObject* root = MakeTemplate(scene.world, MODE::MODE1, 3);
    // The list has five empty slots by default, so it is cut to 0 and then 2 entries to stand for
    // shorter authored lists.
    root->GetComponent<LevelMap>()->listBall.resize(authored);
    LevelMap* map = scene.StartRound(root);
    ASSERT_EQ(map->listBall.size(), static_cast<size_t>(LevelMap::kBallSlots)) << authored << " authored";
    EXPECT_EQ(map->listBall[4]->name(), "Ball 5");
    EXPECT_TRUE(map->listBall[0]->activeInHierarchy());
  }
}

TEST(LevelMapTest, ATemplateWithoutAMapOrBallListSetsUpNoBall) {
  RoundScene scene;
  engine::GameObject* root = scene.world.CreateObject("Empty Root");
  auto* map = root->AddComponent<LevelMap>();
  // With no template map, Attach returns before it resizes the list, so SetUp meets an empty list
  // and must not read slot 0.
  map->listBall.clear();
  scene.StartRound(root);
  EXPECT_FALSE(scene.round->currentBallObj);
}

TEST(LevelMapTest, TimedMapsFindTheirBallPositionAndCheckPoint) {
  RoundScene scene;
  // The final 4 comes back below as the number of spawn points under CheckPoint.
  auto* map = MakeTemplate(scene.world, MODE::MODE4, 1, 4)->GetComponent<LevelMap>();
  map->Attach();
  ASSERT_TRUE(map->checkPoint);
  EXPECT_EQ(map->checkPoint->transform()->childCount(), 4);
  EXPECT_TRUE(map->ballPosition);
  // The spawn points are numbered in child order and free.
  const auto& points = map->checkPoint->transform()->children();
  for (size_t i = 0; i < points.size(); ++i) {
    const auto* point = points[i]->gameObject()->GetComponent<SpawnPosition>();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->Index, static_cast<int>(i));
    EXPECT_FALSE(point->isCanSpawn);
  }
}

TEST(LevelMapTest, ALevelHiddenDuringItsStartFreezeLeavesTimeRunning) {
  RoundScene scene;
  LevelMap* map = scene.StartRound(MakeTemplate(scene.world, MODE::MODE1, 3));
  // Makes sure the freeze is really in progress; otherwise the check after HideLevel would pass
  // without testing anything.
  ASSERT_EQ(engine::Time::timeScale(), 0);
  map->HideLevel();
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST(LevelMapTest, SetUpActivatesTheFirstBallAndFreezesForAMomentOfRealTime) {
  RoundScene scene;
  LevelMap* map = scene.StartRound(MakeTemplate(scene.world, MODE::MODE1, 3));
  EXPECT_TRUE(map->listBall[0]->activeInHierarchy());
  EXPECT_FALSE(map->listBall[1]->activeInHierarchy());
  EXPECT_EQ(scene.round->currentBallObj.get(), map->listBall[0].get());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // A quarter of a second is just longer than the 0.2 seconds of the start freeze.
  scene.Run(0.25f);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST(LevelMapTest, TheBoundaryIsOffOnlyInFollowTheBallMaps) {
  for (MODE mode : {MODE::MODE1, MODE::MODE2, MODE::MODE3, MODE::MODE6}) {
    RoundScene scene;
    auto* map = MakeTemplate(scene.world, mode, 1)->GetComponent<LevelMap>();
    map->Clean();
    EXPECT_EQ(scene.boundary->activeSelf(), mode != MODE::MODE6) << ToString(mode);
  }
}

TEST(LevelMapTest, ReverseStepRestoresTheSnapshot) {
  RoundScene scene;
  auto* map = MakeTemplate(scene.world, MODE::MODE1, 1)->GetComponent<LevelMap>();
  // No snapshot exists before MakeClone, so there is nothing to restore.
  EXPECT_FALSE(map->ReverseStep());
  map->Attach();
  map->MakeClone();
  // Kept because ReverseStep clears cloneMap; the pointer then shows that the snapshot object
  // itself became the content, not another copy of it.
  engine::GameObject* snapshot = map->cloneMap;
  EXPECT_FALSE(snapshot->activeSelf());
  EXPECT_TRUE(map->ReverseStep());
  EXPECT_EQ(map->content.get(), snapshot);
  EXPECT_EQ(map->content->name(), "REVERSE MAP ");
  EXPECT_EQ(map->dynamicContent->name(), "REVERSE DYNAMIC ");
  EXPECT_TRUE(map->content->activeSelf());
  EXPECT_FALSE(map->cloneMap);
}

}  // namespace
}  // namespace game
