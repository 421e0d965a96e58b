/*
 * Runs one frame of the demonstration and checks the placed dots against the ball's position.
 */
#include "game/round/ball_tut_controller.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace game {
namespace {

TEST(BallTutControllerTest, DrawsAThrowUpAndToTheRightFromWhereTheBallIs) {
  engine::World world;
  engine::GameObject* ball = world.CreateObject("TutBall");
  ball->transform()->SetPosition({-3, -5, 0});
  auto* demo = ball->AddComponent<BallTutController>();
  demo->numberOfDots = 8;
  for (int k = 0; k < 10; ++k) {
    engine::GameObject* dot = world.CreateObject("Dot " + std::to_string(k));
    // Far off the path and at a depth of 0.5, so a dot that was not moved, or whose depth was
    // overwritten, stands out.
    dot->transform()->SetPosition({100, 100, 0.5f});
    demo->dots.emplace_back(dot);
  }
  world.Frame(1.0f / 60);

  glm::vec3 previous = ball->transform()->position();
  // Starting from the ball itself, each dot must lie further right than the one before.
  for (int k = 0; k < 8; ++k) {
    const glm::vec3 p = demo->dots[static_cast<size_t>(k)]->transform()->position();
    EXPECT_GT(p.x, previous.x) << "dot " << k;
    EXPECT_FLOAT_EQ(p.z, 0.5f) << "dots keep their depth";
    previous = p;
  }
  const float firstRise = demo->dots[0]->transform()->position().y - (-5);
  EXPECT_GT(firstRise, 0) << "thrown upwards";
  EXPECT_FLOAT_EQ(demo->x1, previous.x) << "the last dot drawn is remembered";
  // The list holds ten dots and numberOfDots is 8, so index 8 is the first that must stay put.
  EXPECT_EQ(demo->dots[8]->transform()->position(), glm::vec3(100, 100, 0.5f)) << "only numberOfDots dots are used";
}

}  // namespace
}  // namespace game
