/*
 * Drops a ball onto a tagged floor with real physics to see what the contact does, then switches
 * the guide line on and off. FallScene builds the objects, and Run has to advance the world before
 * a test uses the line, because Start fills that reference.
 */
#include "game/round/ball_controller.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_world.h"

namespace game {
namespace {

// A resting ball above a floor with the given tag; the ball falls onto it.
struct FallScene {
  engine::World world;
  BallController* ball = nullptr;

  explicit FallScene(const char* floorTag, float height = 3) {
    world.MakeCurrent();
    engine::PhysicsWorld::Of(world);
    engine::GameObject* floor = world.CreateObject("Floor");
    floor->SetTag(floorTag);
    floor->AddComponent<engine::BoxCollider2D>()->SetSize({10, 1});
    engine::GameObject* go = world.CreateObject("Ball");
    go->transform()->SetPosition({0, height, 0});
    go->AddComponent<engine::Rigidbody2D>();
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.25f);
    go->AddComponent<engine::LineRenderer>();
    // Added last, so the body and the line exist by the time Start looks for them.
    ball = go->AddComponent<BallController>();
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) world.Frame(1.0f / 60);
  }
};

TEST(BallControllerTest, ASpikeKillsTheBallAndOtherFloorsLetItRest) {
  for (const char* tag : {"Spike", "Ground"}) {
    FallScene scene(tag);
    // The ball falls 2.25 units, from 3 to 0.5 (floor top) + 0.25 (radius), which takes about 0.7
    // s under earth gravity.
    scene.Run(1.5f);
    EXPECT_EQ(scene.ball->gameObject()->activeSelf(), std::string(tag) != "Spike") << tag;
  }
}

TEST(BallControllerTest, TheGuideLineComesAndGoes) {
  // 0.75 is the floor top plus the radius, so the ball begins at rest.
  FallScene scene("Ground", 0.75f);
  scene.Run(0.1f);
  scene.ball->transform()->SetLocalEulerAngles({0, 0, 180});
  scene.ball->Active();
  ASSERT_TRUE(scene.ball->line->enabled());
  EXPECT_EQ(scene.ball->line->positionCount(), 2);
  EXPECT_TRUE(scene.ball->CallMethod("Deactive"));
  EXPECT_FALSE(scene.ball->line->enabled());
}

}  // namespace
}  // namespace game
