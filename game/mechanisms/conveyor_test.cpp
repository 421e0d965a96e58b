/*
 * A belt assembled in code is stepped through physics, and the tests read back what Conveyor
 * handed to its parts. They cover wheel rotation, picture scrolling, effector speed, a reversed
 * belt and a real body being carried. Expected values follow from the belt speed and a physics
 * step of 0.02 s.
 */
#include "game/mechanisms/conveyor.h"

#include <gtest/gtest.h>

#include "engine/physics/surface_effector2d.h"
#include "engine/physics/test_scene.h"
#include "engine/render/sprite_renderer.h"
#include "game/mechanisms/scroll_texture.h"
#include "game/mechanisms/spinner.h"

namespace game {
namespace {

// A conveyor laid out like the prefab, built in code: two end wheels with effectors and
// spinners, two belt runs with effectors and scrollers, and three rollers.
struct ConveyorScene : engine::testing::TestScene {
  Conveyor* conveyor = nullptr;
  std::vector<engine::GameObject*> wheels;
  engine::GameObject *top = nullptr, *bottom = nullptr;

  // The conveyor's references and speed are assigned after AddComponent. That works because Start,
  // which reads them, does not run until the first step, so a test must step the scene before
  // checking any part.
  explicit ConveyorScene(float speed) {
    engine::GameObject* root = Place("Conveyor", {0, 0});
    auto wheel = [&](const char* name, float x, bool withEffector) {
      engine::GameObject* go = Place(name, {x, 0}, root->transform());
      go->AddComponent<Spinner>();
      if (withEffector) {
        go->AddComponent<engine::CircleCollider2D>()->SetUsedByEffector(true);
        go->AddComponent<engine::SurfaceEffector2D>();
      }
      // The order of creation is the index the tests use: 0 and 1 are the end wheels, which have
      // effectors, and 2 to 4 are the rollers, which have none.
      wheels.push_back(go);
      return go;
    };
    auto belt = [&](const char* name, float y) {
      engine::GameObject* go = Place(name, {0, y}, root->transform());
      go->AddComponent<engine::SpriteRenderer>();
      auto* box = go->AddComponent<engine::BoxCollider2D>();
      // A run 3.7 long reaches from -1.85 to 1.85, the centres of the two end wheels.
      box->SetSize({3.7f, 0.12f});
      box->SetUsedByEffector(true);
      go->AddComponent<engine::SurfaceEffector2D>();
      go->AddComponent<ScrollTexture>();
      return go;
    };
    top = belt("Top", 0.2f);
    bottom = belt("Bottom", -0.2f);
    conveyor = root->AddComponent<Conveyor>();
    conveyor->speed = speed;
    conveyor->circleL = wheel("Wheel L", -1.85f, true);
    conveyor->circleR = wheel("Wheel R", 1.85f, true);
    conveyor->point = wheel("Roller", 0, false);
    conveyor->point1 = wheel("Roller L", -0.95f, false);
    conveyor->point2 = wheel("Roller R", 0.95f, false);
    conveyor->conveyTop = top;
    conveyor->conveyBot = bottom;
  }

  // Reads the horizontal texture offset that the scroller has built up on the belt's material.
  static float Offset(engine::GameObject* belt) {
    return belt->GetComponent<engine::SpriteRenderer>()->activeMaterial().mainTextureOffset.x;
  }
};

TEST(ConveyorTest, DefaultSpeedTurnsEveryWheelClockwiseAt500DegreesASecond) {
  ConveyorScene scene(5);
  scene.Steps(1);
  for (engine::GameObject* wheel : scene.wheels)
    EXPECT_FLOAT_EQ(wheel->GetComponent<Spinner>()->DegreesPerSecond(), -500) << wheel->name();
  // Taken after the first step, once Start has given the spinner its speed, so the five steps
  // below are measured at full speed: -500 * 0.1 = -50 degrees.
  const float before = scene.wheels[0]->transform()->localEulerAngles().z;
  scene.Steps(5);  // 0.1 s
  float turned = scene.wheels[0]->transform()->localEulerAngles().z - before;
  // Angles may wrap at 360: from 10 to 320 reads as +310, which is really -50.
  if (turned > 180) turned -= 360;
  EXPECT_NEAR(turned, -50, 0.01f);
}

TEST(ConveyorTest, BeltsScrollOppositeWaysBy0025AFrameAndEffectorsRunAtTheBeltSpeed) {
  ConveyorScene scene(5);
  scene.Steps(4);
  // The offset is expected to start at 1, so four frames of 0.025 bring the top to 1.1 and the
  // bottom to 0.9.
  EXPECT_NEAR(ConveyorScene::Offset(scene.top), 1.1f, 1e-5f);
  EXPECT_NEAR(ConveyorScene::Offset(scene.bottom), 0.9f, 1e-5f);
  // The same offset must also reach the material's "_Offset" vector, with y left at 1.
  const glm::vec4 shown = scene.top->GetComponent<engine::SpriteRenderer>()->activeMaterial().GetVector("_Offset");
  EXPECT_NEAR(shown.x, 1.1f, 1e-5f);
  EXPECT_EQ(shown.y, 1);
  for (engine::GameObject* surface : {scene.top, scene.bottom, scene.wheels[0], scene.wheels[1]})
    EXPECT_EQ(surface->GetComponent<engine::SurfaceEffector2D>()->speed(), 5) << surface->name();
}

TEST(ConveyorTest, AReversedBeltReversesTheWheelsAndTheScroll) {
  ConveyorScene scene(-2);
  scene.Steps(10);
  // Wheels get the negated belt speed, 2, at 100 degrees a second per unit. The top scrolls by -2
  // * 5 / 1000 = -0.01 a frame, so ten frames take it from 1 to 0.9.
  EXPECT_FLOAT_EQ(scene.wheels[1]->GetComponent<Spinner>()->DegreesPerSecond(), 200);
  EXPECT_NEAR(ConveyorScene::Offset(scene.top), 0.9f, 1e-5f);
  EXPECT_NEAR(ConveyorScene::Offset(scene.bottom), 1.1f, 1e-5f);
}

TEST(ConveyorTest, ABeltLyingOnItsSideIsCarriedAlongTheTop) {
  ConveyorScene scene(3);
  // The parcel's underside starts at 0.52 - 0.25 = 0.27, just above the belt's surface at 0.2 +
  // 0.06 = 0.26, so it settles almost at once.
  engine::GameObject* box = scene.Box("Parcel", {0, 0.52f}, {0.5f, 0.5f}, false, true);
  scene.Steps(25);
  const auto* body = box->GetComponent<engine::Rigidbody2D>();
  // In 25 steps (0.5 s) a body at full belt speed would cover 1.5; the lower bounds leave room for
  // friction to bring it up to speed.
  EXPECT_GT(body->position().x, 0.4f) << "carried to the right";
  EXPECT_GT(body->velocity().x, 1.5f) << "picking the belt's speed up";
  EXPECT_LE(body->velocity().x, 3.05f) << "never beyond it";
}

}  // namespace
}  // namespace game
