#include "game/round/camera_follow.h"

#include <gtest/gtest.h>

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
    follow->offset = {0, 1, 0};
  }
  float CameraY() const { return follow->transform()->position().y; }
};

TEST(CameraFollowTest, AimsAboveTheSavedBallAndMovesThereInHalfASecond) {
  CameraScene scene;
  scene.round->SaveTransformCurrentBall(2, 4, 0);
  EXPECT_FLOAT_EQ(scene.follow->currentY, 1 + 4 + 3.75f);
  scene.follow->MoveCamera();
  scene.Run(0.25f);
  EXPECT_GT(scene.CameraY(), 0);
  EXPECT_LT(scene.CameraY(), 8.75f);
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
  scene.Run(0.5f);
  EXPECT_FLOAT_EQ(scene.CameraY(), 0);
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

}  // namespace
}  // namespace game
