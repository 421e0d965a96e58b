// The shipped cup, star, block and ground prefabs load cleanly and play their part in a round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/resources.h"
#include "engine/physics/box_collider2d.h"
#include "game/scenarios/testing/prefab_placing.h"
#include "game/targets/testing/cup_fixture.h"

namespace game {
namespace {

struct TargetPrefabsTest : ::testing::Test {
  testing::CupScene scene;
  // Built after the scene and destroyed before it, so it catches problems from SetUp onwards and
  // puts the earlier log sink back while the scene still stands.
  testing::LoggedProblems problems;

  void SetUp() override {
    scene.StartCupRound(3, 2);
  }

  engine::GameObject* Place(const char* prefab, glm::vec2 at) { return testing::PlacePrefab(prefab, at); }
};

TEST_F(TargetPrefabsTest, EveryPrefabLoadsWithoutAProblem) {
  for (const char* prefab : {"Cups/TrueCup", "Cups/FakeCup", "Stars/Star", "Blocks/Block", "Blocks/Wall", "Ground/Ground"})
    EXPECT_NE(engine::Resources::LoadPrefab(prefab), nullptr) << prefab;
  EXPECT_TRUE(problems.empty()) << problems.first();
}

TEST_F(TargetPrefabsTest, ACupOnTheGroundCountsABallAndADecoyLooksTheSameButDoesNot) {
  ASSERT_NE(Place("Ground/Ground", {0, -4}), nullptr);
  // Both cups stand at the same height, 2 to either side of the middle, so each ball below can
  // reach only its own cup.
  engine::GameObject* cup = Place("Cups/TrueCup", {-2, -2.35f});
  engine::GameObject* decoy = Place("Cups/FakeCup", {2, -2.35f});
  ASSERT_TRUE(cup && decoy);
  EXPECT_EQ(cup->transform()->GetChild(0)->gameObject()->tag(), "TrueCup");
  EXPECT_EQ(decoy->transform()->GetChild(0)->gameObject()->tag(), "FakeCup");
  // Children count from 0, so with five of them the next one added gets index 5. A wrong count
  // stops the test before child 3 is read.
  ASSERT_EQ(cup->transform()->childCount(), 5) << "a level's hint goes in as child 5";
  EXPECT_EQ(cup->transform()->GetChild(3)->childCount(), 7) << "seven praise texts";
  scene.Run(0.6f);
  engine::GameObject* scored = scene.MakeBall({-2, -1.2f});
  engine::GameObject* swallowed = scene.MakeBall({2, -1.2f});
  scene.Run(0.5f);
  // Both cups take their ball out of play, so a vanished ball alone does not prove a score; the
  // count of 1 after two balls does.
  EXPECT_FALSE(scored->activeSelf());
  EXPECT_FALSE(swallowed->activeSelf());
  scene.Run(1.2f);
  EXPECT_EQ(scene.round->CurrentCupSuccess(), 1);
  EXPECT_EQ(scene.round->GameState, GAMESTATE::Playing);
  EXPECT_TRUE(problems.empty()) << problems.first();
}

TEST_F(TargetPrefabsTest, ABallThatHitsTheRimSideOnKnocksTheCupOverAndLosesTheRound) {
  Place("Ground/Ground", {0, -4});
  Place("Cups/TrueCup", {0, -2.35f});
  scene.Run(0.6f);
  // Starts 3 to the left of the cup and 0.55 above its origin, moving level at 14, so it gets
  // there in roughly 0.2 s.
  scene.MakeBall({-3, -1.8f}, {14, 0});
  scene.Run(2.5f);
  // A won round ends in EndGame too; the count of 0 is what marks this one as lost.
  EXPECT_EQ(scene.round->GameState, GAMESTATE::EndGame);
  EXPECT_EQ(scene.round->CurrentCupSuccess(), 0);
}

TEST_F(TargetPrefabsTest, AStarCountsOnceAndBursts) {
  engine::GameObject* star = Place("Stars/Star", {0, 0});
  ASSERT_NE(star, nullptr);
  scene.Run(0.1f);
  scene.MakeBall({0, 1});
  // Starts 0.8 above the first ball, so it comes down on the star later and would raise the count
  // to 2 if the star could be collected again.
  scene.MakeBall({0.1f, 1.8f});
  scene.Run(0.8f);
  EXPECT_EQ(scene.round->CurrentStarCollected(), 1);
  EXPECT_FALSE(star->GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_TRUE(problems.empty()) << problems.first();
}

}  // namespace
}  // namespace game
