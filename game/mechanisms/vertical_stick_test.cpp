/*
 * Rests a ball on a wide stick, lifts it off and puts it back, to check that touch time adds up,
 * that enabling starts it again and that other tags are ignored.
 */
#include "game/mechanisms/vertical_stick.h"

#include <gtest/gtest.h>

#include "game/targets/testing/cup_fixture.h"

namespace game {
namespace {

// A stick whose top is at y = 0 (wide, so a ball rests on it without rolling off) and a ball
// resting there in a round of three balls.
struct StickScene : ::testing::Test {
  testing::CupScene scene;
  VerticalStick* stick = nullptr;
  engine::GameObject* ball = nullptr;

  void SetUp() override {
    scene.StartCupRound(3);
    engine::GameObject* post = scene.MakeFloor({0, -1}, {2, 2});
    stick = post->AddComponent<VerticalStick>();
    ball = scene.MakeBall({0, 0.24f});
  }
  void Lift() {
    ball->transform()->SetPosition({0, 5, 0});
    // Without gravity the lifted ball hangs where it is and cannot fall back during the pause.
    ball->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    ball->GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0});
  }
  void PutBack() {
    ball->transform()->SetPosition({0, 0.24f, 0});
    ball->GetComponent<engine::Rigidbody2D>()->SetGravityScale(1);
  }
};

TEST_F(StickScene, TouchTimeAddsUpOverSeparateTouches) {
  scene.Run(3);
  EXPECT_TRUE(stick->isAbove);
  Lift();
  scene.Run(1);
  EXPECT_FALSE(stick->isAbove);
  EXPECT_NEAR(stick->timeCountdown, 3, 0.1f) << "leaving does not reset the count";
  PutBack();
  scene.Run(1.8f);
  EXPECT_TRUE(ball->activeSelf()) << "4.8 s of touching in all";
  const int ballBefore = scene.round->currentBall;
  // Brings the total from 4.8 to 5.2 s, just past the limit.
  scene.Run(0.4f);
  EXPECT_FALSE(ball->activeSelf()) << "lost 2 s into the second touch";
  EXPECT_FLOAT_EQ(stick->timeCountdown, 0);
  EXPECT_FALSE(stick->isAbove);
  EXPECT_EQ(stick->currentBall.get(), nullptr);
  // The round is given a moment to bring the next ball into play.
  scene.Run(0.3f);
  EXPECT_EQ(scene.round->currentBall, ballBefore + 1) << "the next ball comes";
}

TEST_F(StickScene, EnablingTheStickStartsTheCountAgain) {
  scene.Run(3);
  stick->SetEnabled(false);
  stick->SetEnabled(true);
  EXPECT_FLOAT_EQ(stick->timeCountdown, 0);
  // Together with the first 3 s this makes 6, which would lose the ball had the count gone on.
  scene.Run(3);
  EXPECT_TRUE(ball->activeSelf()) << "the count started again from 0";
}

TEST_F(StickScene, OnlyABallIsCounted) {
  // Retagged before the first step, so even the first contact is not a ball's. The 6 s below
  // exceed the limit.
  ball->SetTag("Block");
  scene.Run(6);
  EXPECT_TRUE(ball->activeSelf());
  EXPECT_FALSE(stick->isAbove);
}

}  // namespace
}  // namespace game
