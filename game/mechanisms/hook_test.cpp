/*
 * Tagged boxes are dropped through a hook built in code, and the tests ask what it holds
 * afterwards. One follows a stick, a block and then later arrivals; the other sends through tags
 * the hook ignores.
 */
#include "game/mechanisms/hook.h"

#include <gtest/gtest.h>

#include "engine/physics/test_scene.h"

namespace game {
namespace {

struct HookTest : ::testing::Test {
  engine::testing::TestScene scene;
  Hook* hook = nullptr;

  void SetUp() override {
    engine::GameObject* go = scene.Place("Hook", {0, 0});
    // A kinematic body stays put under gravity and under the weight hung from it.
    go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* trigger = go->AddComponent<engine::CircleCollider2D>();
    trigger->SetRadius(0.3f);
    trigger->SetIsTrigger(true);
    go->AddComponent<engine::HingeJoint2D>();
    hook = go->AddComponent<Hook>();
    // One step lets Start collect the joint before anything can enter the trigger.
    scene.Steps(1);
  }

  // A body tagged `tag` that falls through the hook's bend.
  // Beside the middle, so it misses whatever already hangs there.
  engine::Rigidbody2D* DropIn(const char* name, const char* tag, float height = 0.6f, float x = 0) {
    engine::GameObject* go = scene.Box(name, {x, height}, {0.2f, 0.2f}, false, true);
    go->SetTag(tag);
    scene.Steps(25);
    return go->GetComponent<engine::Rigidbody2D>();
  }
};

TEST_F(HookTest, AStickCaughtFirstIsSwappedForTheBlockThatFollowsWhichStaysForGood) {
  engine::Rigidbody2D* stick = DropIn("Stick", "Stick");
  EXPECT_EQ(hook->Holding(), stick);
  EXPECT_FALSE(hook->check);
  // At x = 0.3 the box spans 0.2 to 0.4, so it clips the trigger of radius 0.3 yet clears the
  // stick hanging at the middle.
  engine::Rigidbody2D* block = DropIn("Block", "Block", 1.4f, 0.3f);
  EXPECT_EQ(hook->Holding(), block);
  EXPECT_TRUE(hook->check);
  DropIn("Later Stick", "Stick", 1.4f, -0.3f);
  DropIn("Later Block", "Block", 2.0f, -0.3f);
  EXPECT_EQ(hook->Holding(), block) << "a caught block is never let go";
  scene.Steps(50);
  // After another 50 steps (1 s) an unheld block would be far below this height.
  EXPECT_GT(block->position().y, -1.0f) << "it hangs from the hook instead of falling";
}

TEST_F(HookTest, BallsAndOtherPropsPassThrough) {
  DropIn("Ball", "Ball");
  DropIn("Box", "Box", 1.0f);
  EXPECT_EQ(hook->Holding(), nullptr);
  EXPECT_FALSE(hook->check);
}

}  // namespace
}  // namespace game
