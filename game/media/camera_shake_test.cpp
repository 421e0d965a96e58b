/*
 * Drives a small world at 60 frames a second and checks the shake and the zoom separately. The
 * fixture puts the camera inside a rig that carries the component, so zooming moves the parent and
 * shaking moves the child. The rig stays at the origin during the shake test, which lets world
 * positions be compared with the camera's local start.
 */
#include "game/media/camera_shake.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"

namespace game {
namespace {

struct CameraShakeTest : ::testing::Test {
  engine::World world;
  engine::Camera* camera = nullptr;
  CameraShake* shake = nullptr;

  void SetUp() override {
    world.MakeCurrent();
    engine::Random::InitState(7);
    // Laid out as in the main scene: the rig zooms, the camera inside it shakes.
    engine::GameObject* rig = world.CreateObject("Camera Rig");
    engine::GameObject* object = world.CreateObject("Main Camera", rig->transform());
    object->SetTag("MainCamera");
    object->transform()->SetLocalPosition({0.25f, 0, -10});
    camera = object->AddComponent<engine::Camera>();
    shake = rig->AddComponent<CameraShake>();
    // One frame lets Start record the camera's resting position before a test begins.
    world.Frame(1.0f / 60);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(1.0f / 60);
  }
};

TEST_F(CameraShakeTest, JittersForItsTimeThenEasesBackToWhereItStarted) {
  const glm::vec3 start{0.25f, 0, -10};
  ASSERT_EQ(shake->defaultPos, start);
  shake->Shake(0.3f, 0.5f);
  EXPECT_TRUE(shake->isShaking());
  float furthest = 0;
  // Half a second is 30 frames, so the timer is still above zero after 29 of them.
  for (int i = 0; i < 29; ++i) {
    Frames(1);
    furthest = std::max(furthest, glm::length(camera->transform()->position() - start));
    EXPECT_EQ(camera->transform()->position().z, -10) << "the shake stays in the screen's plane";
  }
  EXPECT_GT(furthest, 0.05f);
  Frames(2);
  EXPECT_FALSE(shake->isShaking());
  // Twenty halvings leave about a millionth of the offset, well under the tolerance.
  Frames(20);
  EXPECT_LT(glm::length(camera->transform()->position() - start), 1e-4f);
}

TEST_F(CameraShakeTest, ZoomingInStopsAtItsSizeOnTheSpotAndZoomingOutComesBackToTheMiddle) {
  struct Case {
    float startSize;
    bool zoomIn;
    int frames;
    float endSize;
    glm::vec3 endPosition;
  };
  const glm::vec3 spot{1, 2, 0};
  engine::Transform* rig = shake->transform();
  // The first case is already at its target size, so the routine skips its loop and places the rig
  // with no frame run. From 9.6 down to 5.5 takes 50 steps of 5/60, within the 60 frames given.
  for (const Case c : {Case{5.5f, true, 0, 5.5f, spot}, Case{9.6f, true, 60, 5.5f, spot},
                       Case{5.5f, false, 60, 7.5f, glm::vec3(0)}}) {
    camera->orthographicSize = c.startSize;
    rig->SetPosition({0.5f, 0.5f, 0});
    if (c.zoomIn) shake->ZoomIn(spot);
    else shake->ZoomOut();
    Frames(c.frames);
    // Zooming in stops at the first size not above the limit, so it may end up to one step below
    // it.
    EXPECT_NEAR(camera->orthographicSize, c.endSize, 5.0f / 60) << c.startSize << (c.zoomIn ? " in" : " out");
    EXPECT_EQ(rig->position(), c.endPosition) << c.startSize << (c.zoomIn ? " in" : " out");
  }
}

}  // namespace
}  // namespace game
