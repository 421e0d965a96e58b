/*
 * Drops tagged bodies into a trigger band below the field and checks what the round and the body
 * do in each game mode. BoundaryScene sets the mode, builds the band and starts the round; Drop
 * then adds a falling body, and running the scene carries it into the band.
 */
#include "game/round/boundary_trigger.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/round/testing/level_fixture.h"

namespace game {
namespace {

using testing::MakeTemplate;
using testing::RoundScene;

// A round with the boundary as a trigger band below the play field.
struct BoundaryScene : RoundScene {
  explicit BoundaryScene(GameMode mode, MODE map = MODE::MODE3) {
    round->gameMode = mode;
    boundary->transform()->SetPosition({0, -12, 0});
    auto* band = boundary->AddComponent<engine::BoxCollider2D>();
    // Two units high and centred at -12, the band has its top edge at -11.
    band->SetSize({20, 2});
    band->SetIsTrigger(true);
    boundary->AddComponent<BoundaryTrigger>();
    StartRound(MakeTemplate(world, map, 1));
  }

  // A body dropped just above the band.
  engine::GameObject* Drop(const char* name, const char* tag) {
    engine::GameObject* body = world.CreateObject(name);
    body->SetTag(tag);
    // With a radius of 0.2 the body's lowest point is at -10.7, so it starts 0.3 above the band
    // and enters it by falling.
    body->transform()->SetPosition({0, -10.5f, 0});
    body->AddComponent<engine::Rigidbody2D>();
    body->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
    return body;
  }
};

TEST(BoundaryTriggerTest, AGlassLeavingThePlayAreaLosesANormalRound) {
  BoundaryScene scene(GameMode::Normal);
  engine::GameObject* glass = scene.Drop("Glass", "Glass");
  scene.Run(1);
  EXPECT_EQ(scene.round->GameState, GAMESTATE::EndGame);
  EXPECT_TRUE(scene.app->gameOverScreenOpen);
  EXPECT_FALSE(glass->activeSelf());
}

TEST(BoundaryTriggerTest, WhatIsNotForTheRoundsKindPassesUntouched) {
  struct Case {
    GameMode mode;
    const char* tag;
  };
  // The first two cases give each mode the tag that the other one reacts to; the third uses a tag
  // that neither looks for.
  for (const Case c : {Case{GameMode::Challenge, "Glass"}, Case{GameMode::Normal, "Ball"},
                       Case{GameMode::Normal, "Untagged"}}) {
    // A new scene per case keeps one round's outcome from reaching the next.
    BoundaryScene scene(c.mode);
    engine::GameObject* body = scene.Drop("Body", c.tag);
    scene.Run(1);
    EXPECT_EQ(scene.round->GameState, GAMESTATE::Playing) << c.tag;
    EXPECT_FALSE(scene.app->gameOverScreenOpen) << c.tag;
    EXPECT_TRUE(body->activeSelf()) << c.tag;
  }
}

TEST(BoundaryTriggerTest, AStrayBallOfAChallengeGoesBackToItsPool) {
  BoundaryScene scene(GameMode::Challenge, MODE::MODE5);
  // The body has no Ball component, since the trigger goes by the tag alone.
  engine::GameObject* ball = scene.Drop("Ball", "Ball");
  scene.Run(1);
  EXPECT_FALSE(ball->activeSelf());
  EXPECT_EQ(scene.round->GameState, GAMESTATE::Playing);
}

TEST(BoundaryTriggerTest, AGlassFallingAfterTheRoundEndedOpensNoGameOverPanel) {
  BoundaryScene scene(GameMode::Normal);
  // The round is over before the glass drops, so the trigger meets a finished game.
  scene.round->WinGame();
  engine::GameObject* glass = scene.Drop("Glass", "Glass");
  scene.Run(1);
  EXPECT_FALSE(scene.app->gameOverScreenOpen) << "a won round stays won";
  // The glass is switched off whatever CheckLoseGame decides about the round.
  EXPECT_FALSE(glass->activeSelf());
}

}  // namespace
}  // namespace game
