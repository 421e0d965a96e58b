#include "engine/physics/hinge_joint2d.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/test_scene.h"

namespace engine {
namespace {

using testing::TestScene;

glm::vec2 Planar(const Transform* t) { return {t->position().x, t->position().y}; }

TEST(HingeJoint2D, HoldsASwingingBodyAtItsAnchor) {
  TestScene scene;
  // A bob two units to the right of a pin in the world: it swings down and back up.
  GameObject* bob = scene.Ball("Bob", {2, 0});
  auto* hinge = bob->AddComponent<HingeJoint2D>();
  hinge->SetAnchor({-2, 0});
  float leftmost = 10, rightmost = -10, lowest = 10;
  for (int i = 0; i < 200; ++i) {
    scene.Steps(1);
    const glm::vec2 p = Planar(bob->transform());
    EXPECT_NEAR(glm::length(p), 2, 0.02f) << "step " << i;
    leftmost = std::min(leftmost, p.x);
    rightmost = std::max(rightmost, p.x);
    lowest = std::min(lowest, p.y);
  }
  EXPECT_TRUE(hinge->IsConnected());
  EXPECT_LT(leftmost, -1.5f) << "swung through to the other side";
  EXPECT_GT(rightmost, 1.5f);
  EXPECT_NEAR(lowest, -2, 0.02f);
  EXPECT_NEAR(hinge->connectedAnchor().x, 0, 1e-5) << "worked out in world space";
}

TEST(HingeJoint2D, MotorDrivesTheJointSpeed) {
  TestScene scene;
  GameObject* wheel = scene.Ball("Wheel", {0, 0}, 0.5f);
  wheel->GetComponent<Rigidbody2D>()->SetGravityScale(0);
  auto* hinge = wheel->AddComponent<HingeJoint2D>();
  hinge->SetUseMotor(true);
  hinge->SetMotor({120, 1000});
  scene.Steps(20);
  EXPECT_NEAR(hinge->jointSpeed(), 120, 0.5f);
  // The speed is the world's spin relative to the wheel: the wheel itself turns the other way.
  EXPECT_NEAR(wheel->GetComponent<Rigidbody2D>()->angularVelocity(), -120, 0.5f);
  hinge->SetUseMotor(false);
  hinge->SetEnabled(false);
  EXPECT_FALSE(hinge->IsConnected());
  EXPECT_EQ(hinge->jointSpeed(), 0);
}

TEST(HingeJoint2D, ConnectedBodyCanChangeAtRunTime) {
  TestScene scene;
  GameObject* hookA = scene.Box("HookA", {-3, 5}, {0.2f, 0.2f}, false, true, RigidbodyType2D::Kinematic);
  GameObject* hookB = scene.Box("HookB", {3, 5}, {0.2f, 0.2f}, false, true, RigidbodyType2D::Kinematic);
  GameObject* block = scene.Box("Block", {-3, 4}, {0.5f, 0.5f}, false, true);
  auto* hinge = block->AddComponent<HingeJoint2D>();
  hinge->SetAnchor({0, 1});
  hinge->SetConnectedBody(hookA->GetComponent<Rigidbody2D>());
  scene.Steps(50);
  EXPECT_NEAR(glm::length(Planar(block->transform()) - glm::vec2(-3, 5)), 1, 0.02f);
  // Moved next to the other hook and pinned to it there.
  block->transform()->SetPosition({3, 4, 0});
  hinge->SetConnectedBody(hookB->GetComponent<Rigidbody2D>());
  scene.Steps(50);
  EXPECT_NEAR(glm::length(Planar(block->transform()) - glm::vec2(3, 5)), 1, 0.02f);
  EXPECT_EQ(hinge->connectedBody(), hookB->GetComponent<Rigidbody2D>());
  // Its hook gone, the block is pinned to the world where the joint was.
  Destroy(hookB);
  scene.Steps(50);
  EXPECT_NEAR(glm::length(Planar(block->transform()) - glm::vec2(3, 5)), 1, 0.02f);
}

}  // namespace
}  // namespace engine
