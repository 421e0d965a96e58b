#include "game/round/ball.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/round/tav_ball_controller.h"
#include "game/round/testing/level_fixture.h"

namespace game {
namespace {

// A round with one ball at the origin, its 50 authored dots, and the input surface. Without a
// camera the input surface takes pointer positions as world positions.
struct BallScene : testing::RoundScene {
  Ball* ball = nullptr;
  TavBallController* input = nullptr;

  explicit BallScene(int authoredDots = 20) {
    input = world.CreateObject("Input")->AddComponent<TavBallController>();
    engine::GameObject* root = testing::MakeTemplate(world, MODE::MODE1, 3);
    LevelMap* map = StartRound(root);
    engine::GameObject* slot = map->listBall[0];
    slot->transform()->SetPosition({0, 0, 0});
    slot->AddComponent<engine::SpriteRenderer>();
    slot->AddComponent<engine::Rigidbody2D>();
    slot->AddComponent<engine::CircleCollider2D>();
    engine::GameObject* dots = world.CreateObject("TrajectoryDots", slot->transform());
    ball = slot->AddComponent<Ball>();
    ball->numberOfDots = authoredDots;
    ball->trajectoryDots = dots;
    for (int k = 0; k < 50; ++k) {
      engine::GameObject* dot = world.CreateObject("Dot " + std::to_string(k), dots->transform());
      dot->AddComponent<engine::SpriteRenderer>();
      ball->dots.push_back(dot);
    }
    slot->SetActive(false);  // enable again now that the ball is complete
    slot->SetActive(true);
    Run(0.7f);  // the start freeze and the appear animation
  }

  void Drag(glm::vec2 from, glm::vec2 to) {
    input->OnPointerDown({from, 0});
    for (int i = 1; i <= 12; ++i) {
      input->OnDrag({glm::mix(from, to, i / 12.0f), 0});
      world.Frame(1.0f / 60);
    }
  }
  void Release() {
    input->OnEndDrag();
    input->OnPointerUp();
  }
};

TEST(BallTest, ALongDragDownLaunchesAtMostFiveUnitsUpwards) {
  BallScene scene;
  scene.Drag({0, 0}, {0, -10});
  for (int i = 0; i < 20; ++i) scene.input->OnDrag({0, -10, 0});  // let the smoothing settle
  EXPECT_NEAR(glm::length(scene.input->direction), 6.25f, 1e-3f);
  scene.world.Frame(1.0f / 60);
  EXPECT_NEAR(glm::length(scene.ball->ballFingerDiff), 5.0f, 1e-4f);
  EXPECT_GT(scene.ball->ballFingerDiff.y, 0);
  EXPECT_NEAR(scene.ball->ballFingerDiff.x, 0, 1e-6f);
}

TEST(BallTest, AtMostFortyDotsAreUsed) {
  BallScene scene(50);
  scene.Drag({0, 0}, {1, -3});
  EXPECT_EQ(scene.ball->numberOfDots, Ball::kMaxDots);
}

TEST(BallTest, ReleasingBeforeTheBallHasAppearedStillLaunches) {
  BallScene scene;
  scene.ball->gameObject()->SetActive(false);
  scene.ball->gameObject()->SetActive(true);
  ASSERT_FALSE(scene.ball->isReady);
  scene.Drag({0, 0}, {1, -3});
  scene.Release();
  scene.world.Frame(1.0f / 60);
  EXPECT_TRUE(scene.ball->isLaunched);
  EXPECT_EQ(scene.ball->ballRB->bodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_EQ(scene.round->currentBall, 0);  // the next ball comes a quarter second later
  scene.Run(0.3f);
  EXPECT_EQ(scene.round->currentBall, 1);
}

TEST(BallTest, TheDotsLieOnThePathTheBallFlies) {
  BallScene scene;
  scene.ball->ballRB->SetAngularDrag(0);
  scene.Drag({0, 0}, {-2, -3});
  scene.world.Frame(1.0f / 60);
  std::vector<glm::vec2> dots;
  for (int k = 0; k < scene.ball->numberOfDots; ++k) dots.push_back(scene.ball->DotPosition(k));
  const Ball& ball = *scene.ball;
  scene.Release();
  scene.world.Frame(0.02f);  // launches in Update; no step yet has moved the body this frame
  std::vector<glm::vec2> path;
  const int steps = static_cast<int>(ball.dotShift + ball.dotSeparation * (ball.numberOfDots - 1)) + 1;
  const glm::vec2 start = ball.ballPos;
  path.push_back(start);
  for (int n = 1; n <= steps; ++n) {
    scene.world.Frame(0.02f);
    path.push_back(ball.ballRB->position());
  }
  ASSERT_GT(glm::distance(path.back(), start), 2.0f);
  for (int k = 0; k < ball.numberOfDots; ++k) {
    const int n = static_cast<int>(ball.dotShift + ball.dotSeparation * k);
    // The preview is the exact parabola; the physics step integrates it one step at a time,
    // which drifts by half a step of gravity per step.
    EXPECT_NEAR(path[static_cast<size_t>(n)].x, dots[static_cast<size_t>(k)].x, 1e-3f) << "dot " << k;
    EXPECT_NEAR(path[static_cast<size_t>(n)].y, dots[static_cast<size_t>(k)].y, 0.15f) << "dot " << k;
  }
}

}  // namespace
}  // namespace game
