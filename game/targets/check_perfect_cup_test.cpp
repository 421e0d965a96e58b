/*
 * Checks the rim count by dropping balls onto a floor piece that carries the component.
 */
#include "game/targets/check_perfect_cup.h"

#include <gtest/gtest.h>

#include "game/targets/testing/cup_fixture.h"

namespace game {
namespace {

TEST(CheckPerfectCupTest, CountsEachBallThatHitsTheRimAndNothingElse) {
  testing::CupScene scene;
  scene.StartCupRound(3);
  engine::GameObject* rim = scene.MakeFloor({0, -3}, {1, 0.2f});
  rim->AddComponent<CheckPerfectCup>();
  scene.MakeBall({-0.3f, -2.4f});
  // This ball starts higher and lands later, so the two contacts come one after the other.
  scene.MakeBall({0.3f, -1.6f});
  // Built as a ball, so only its tag keeps it from counting.
  engine::GameObject* box = scene.MakeBall({2, -2.4f});
  box->SetTag("Box");
  scene.MakeFloor({2, -3}, {1, 0.2f})->AddComponent<CheckPerfectCup>();
  scene.Run(1.0f);
  EXPECT_EQ(scene.round->currentTriggerCup, 2) << "two balls, one count each; the box does not count";
}

}  // namespace
}  // namespace game
