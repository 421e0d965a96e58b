#include "game/round/game_controller.h"

#include <gtest/gtest.h>

#include "game/round/testing/level_fixture.h"

namespace game {
namespace {

using testing::MakeTemplate;
using testing::RoundScene;

// Throws ball after ball the way a launched ball reports it: next ball, then the last-ball check.
void ThrowCurrentBall(RoundScene& scene) {
  scene.round->ActiveNextBall();
  scene.round->CheckNoBall();
}

TEST(GameControllerTest, StarsFollowTheBallsLeftWhenTheCupIsScored) {
  struct Case {
    int throwsBeforeTheWinningOne;
    int stars;
  };
  for (const Case c : {Case{0, 3}, Case{1, 2}, Case{2, 1}}) {
    RoundScene scene;
    scene.StartRound(MakeTemplate(scene.world, MODE::MODE1, 3));
    scene.Run(0.3f);
    for (int i = 0; i < c.throwsBeforeTheWinningOne; ++i) {
      ThrowCurrentBall(scene);
      scene.Run(0.5f);
    }
    ThrowCurrentBall(scene);
    scene.Run(0.5f);  // the counter advances 0.25 s after the throw
    scene.round->SetCurrentCupSuccess(1);
    EXPECT_EQ(scene.round->GameState, GAMESTATE::EndGame);
    EXPECT_EQ(scene.round->star, c.stars) << "won with ball " << c.throwsBeforeTheWinningOne + 1;
  }
}

TEST(GameControllerTest, ALevelClaimingMoreBallsThanSlotsStopsAtTheLastSlot) {
  RoundScene scene;
  LevelMap* map = scene.StartRound(MakeTemplate(scene.world, MODE::MODE1, LevelMap::kBallSlots + 2));
  scene.Run(0.3f);
  for (int i = 0; i < LevelMap::kBallSlots + 1; ++i) {
    ThrowCurrentBall(scene);
    scene.Run(0.5f);
  }
  EXPECT_EQ(scene.round->currentBallObj.get(), map->listBall[LevelMap::kBallSlots - 1].get());
}

TEST(GameControllerTest, TheLastBallLosesFourSecondsLaterUnlessTheCupIsScored) {
  for (bool scores : {false, true}) {
    RoundScene scene;
    scene.StartRound(MakeTemplate(scene.world, MODE::MODE1, 1));
    scene.Run(0.3f);
    ThrowCurrentBall(scene);
    scene.Run(3.5f);
    EXPECT_EQ(scene.round->GameState, GAMESTATE::Playing);
    if (scores) scene.round->SetCurrentCupSuccess(1);
    scene.Run(1.0f);
    EXPECT_EQ(scene.round->GameState, GAMESTATE::EndGame);
    EXPECT_EQ(scene.round->isInGame, false);
  }
}

TEST(GameControllerTest, ALateCupChangesNothingOnceTheGameOverPanelIsOpen) {
  RoundScene scene;
  scene.StartRound(MakeTemplate(scene.world, MODE::MODE1, 1));
  scene.Run(0.3f);
  ThrowCurrentBall(scene);
  scene.Run(4.5f);
  ASSERT_TRUE(scene.app->gameOverScreenOpen);
  const int starBefore = scene.round->star;
  scene.round->GameState = GAMESTATE::Playing;  // even a cup arriving while still "playing"
  scene.round->SetCurrentCupSuccess(1);
  EXPECT_EQ(scene.round->star, starBefore);
  EXPECT_FALSE(scene.round->canClickPause);
}

TEST(GameControllerTest, TheLastStarWinsAfterItsDelay) {
  RoundScene scene;
  scene.StartRound(MakeTemplate(scene.world, MODE::MODE2, 3));
  scene.Run(0.3f);
  scene.round->SetCurrentStarCollected(1);
  scene.round->SetCurrentStarCollected(2);
  scene.Run(1.0f);
  EXPECT_EQ(scene.round->GameState, GAMESTATE::Playing);
  scene.Run(0.1f);
  EXPECT_EQ(scene.round->GameState, GAMESTATE::EndGame);
}

TEST(GameControllerTest, FollowTheBallMapsBringTheNextBallToWhereTheLastOneWas) {
  RoundScene scene;
  LevelMap* map = scene.StartRound(MakeTemplate(scene.world, MODE::MODE6, 2));
  scene.Run(0.3f);
  scene.round->SaveTransformCurrentBall(4, 2, 0);
  ThrowCurrentBall(scene);
  scene.Run(0.3f);
  ASSERT_EQ(scene.round->currentBallObj.get(), map->listBall[1].get());
  EXPECT_EQ(map->listBall[1]->transform()->position(), glm::vec3(4, 2, 0));
  EXPECT_TRUE(map->listBall[1]->activeInHierarchy());
}

TEST(GameControllerTest, NoBallComesAfterTheLast) {
  RoundScene scene;
  LevelMap* map = scene.StartRound(MakeTemplate(scene.world, MODE::MODE1, 2));
  scene.Run(0.3f);
  ThrowCurrentBall(scene);
  scene.Run(0.3f);
  ThrowCurrentBall(scene);
  scene.Run(0.3f);
  EXPECT_EQ(scene.round->currentBall, 2);
  EXPECT_EQ(scene.round->currentBallObj.get(), map->listBall[1].get());
  EXPECT_FALSE(map->listBall[2]->activeInHierarchy());
}

}  // namespace
}  // namespace game
