/*
 * Calls the icon's method by name, as an animation would, and reads the result from the next
 * icon's animator flag.
 */
#include "game/round/ball_ui_controller.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/world.h"

namespace game {
namespace {

TEST(BallUIControllerTest, TheEndOfOneIconsAppearanceStartsTheNext) {
  engine::World world;
  engine::GameObject* first = world.CreateObject("Slot 1");
  engine::GameObject* second = world.CreateObject("Slot 0");
  auto* icon = first->AddComponent<BallUIController>();
  auto* nextAnimator = second->AddComponent<engine::Animator>();
  nextAnimator->SetController("BallIcon");
  icon->nextBall = second;
  EXPECT_TRUE(icon->CallMethod("ActiveNextBall")) << "animation events reach it by name";
  EXPECT_TRUE(nextAnimator->GetBool("Active"));
  // Lowered again so that the second call, made without a successor, would be noticed if it still
  // reached this animator.
  second->GetComponent<engine::Animator>()->SetBool("Active", false);
  icon->nextBall = nullptr;
  icon->ActiveNextBall();  // the last icon of the row has none
  EXPECT_FALSE(nextAnimator->GetBool("Active"));
}

}  // namespace
}  // namespace game
