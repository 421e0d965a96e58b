/*
 * Runs the camera follower in a round scene and reads back its position and aim. One fixture puts
 * the follower on a camera object, and a second builds on it with a map, a waiting ball and a
 * physics-driven thrown ball. The motion tests start a move or a flight, advance the scene with
 * Run and compare the camera with where the ball or the aim is by then.
 */
#include "game/round/camera_follow.h"

#include <gtest/gtest.h>

#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/round/testing/level_fixture.h"

namespace game {
namespace {

using testing::RoundScene;

struct CameraScene : RoundScene {
  CameraFollow* follow = nullptr;

  CameraScene() {
    engine::GameObject* camera = world.CreateObject("Main Camera");
    camera->transform()->SetPosition({0, 0, -10});
    follow = camera->AddComponent<CameraFollow>();
    // This offset of 1 is the leading 1 in the expected heights below.
    follow->offset = {0, 1, 0};
  }
  float CameraY() const { return follow->transform()->position().y; }
};

TEST(CameraFollowTest, AimsAboveTheSavedBallAndMovesThereInHalfASecond) {
  CameraScene scene;
  // The second argument is the ball's height: 1 + 4 + 3.75 gives an aim of 8.75.
  scene.round->SaveTransformCurrentBall(2, 4, 0);
  EXPECT_FLOAT_EQ(scene.follow->currentY, 1 + 4 + 3.75f);
  scene.follow->MoveCamera();
  scene.Run(0.25f);
  EXPECT_GT(scene.CameraY(), 0);
  EXPECT_LT(scene.CameraY(), 8.75f);
  // The total is now 0.55 s, just past kMoveSeconds, so the move must have ended exactly on its
  // aim.
  scene.Run(0.3f);
  EXPECT_FLOAT_EQ(scene.CameraY(), 8.75f);
  EXPECT_FLOAT_EQ(scene.follow->transform()->position().z, -10) << "only the height moves";
}

TEST(CameraFollowTest, AResetDuringAMoveLeavesTheCameraAtTheOrigin) {
  CameraScene scene;
  scene.follow->ChangeCurrentY(6);
  scene.follow->MoveCamera();
  scene.Run(0.2f);
  scene.round->ResetCamera();
  // Long enough for the interrupted move to finish, so one that survived the reset would show as a
  // height other than 0.
  scene.Run(0.5f);
  EXPECT_FLOAT_EQ(scene.CameraY(), 0);
  // The reset aims at 1.35 but does not go there; the camera waits at 0 for the next MoveCamera.
  EXPECT_FLOAT_EQ(scene.follow->currentY, 1 - 3.4f + 3.75f);
}

TEST(CameraFollowTest, TheRoundControllerSetsAndClearsTheFollowTarget) {
  CameraScene scene;
  engine::GameObject* ball = scene.world.CreateObject("Ball");
  scene.round->FollowWithCamera(ball);
  EXPECT_EQ(scene.follow->currentTarget.get(), ball->transform());
  scene.round->FollowWithCamera(nullptr);
  EXPECT_EQ(scene.follow->currentTarget.get(), nullptr);
}

// A thrown ball flying right at 6 units a second with no gravity, and the ball waiting at the
// start, on a map of `mode` whose camera may go from x = 0 to x = 4.
struct FlightScene : CameraScene {
  engine::Rigidbody2D* flying = nullptr;

  explicit FlightScene(MODE mode) {
    auto* map = testing::MakeTemplate(world, mode, 3)->GetComponent<LevelMap>();
    // Equal y limits pin the height, so only x can change.
    map->cameraMin = {0, 0};
    map->cameraMax = {4, 0};
    round->levelMap = map;
    engine::GameObject* waiting = world.CreateObject("Waiting Ball");
    // x = -1 lies outside the range, so the camera's return has to stop at 0, not at the ball.
    waiting->transform()->SetPosition({-1, -5, 0});
    round->FollowWithCamera(waiting);
    engine::GameObject* ball = world.CreateObject("Thrown Ball");
    flying = ball->AddComponent<engine::Rigidbody2D>();
    ball->AddComponent<engine::CircleCollider2D>()->SetRadius(0.25f);
    flying->SetGravityScale(0);
    flying->SetVelocity({6, 0});
    follow->FollowFlight(ball->transform());
  }
  float CameraX() const { return follow->transform()->position().x; }
};

TEST(CameraFollowTest, OnAFollowTheBallMapTheCameraGlidesAfterTheFlightInsideItsRange) {
  FlightScene scene(MODE::MODE6);
  // The ball is near x = 3 by now, which gives the upper bound.
  scene.Run(0.5f);
  EXPECT_GT(scene.CameraX(), 1.5f) << "it follows the ball";
  EXPECT_LT(scene.CameraX(), 3.0f) << "a little behind it";
  scene.Run(1.5f);
  EXPECT_NEAR(scene.CameraX(), 4, 1e-3f) << "but never past the map's range";
  EXPECT_FLOAT_EQ(scene.CameraY(), 0) << "the range keeps it at that height";
  EXPECT_FLOAT_EQ(scene.follow->transform()->position().z, -10);
  scene.flying->SetVelocity({0, 0});
  // 0.4 s is shorter than kRestSeconds, so the flight does not count as over yet.
  scene.Run(0.4f);
  EXPECT_NEAR(scene.CameraX(), 4, 1e-3f) << "a ball that has just stopped is still watched";
  scene.Run(1.5f);
  EXPECT_NEAR(scene.CameraX(), 0, 0.05f) << "then the camera goes back to the waiting ball";
}

TEST(CameraFollowTest, OnOtherMapsTheCameraStaysPut) {
  FlightScene scene(MODE::MODE1);
  // The thrown ball travels about 6 units in this time, yet neither axis of the camera may react.
  scene.Run(1);
  EXPECT_FLOAT_EQ(scene.CameraX(), 0);
  EXPECT_FLOAT_EQ(scene.CameraY(), 0);
}

}  // namespace
}  // namespace game
