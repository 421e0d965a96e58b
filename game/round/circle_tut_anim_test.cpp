/*
 * Checks that the per-frame turns add up over several frames.
 */
#include "game/round/circle_tut_anim.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace game {
namespace {

TEST(CircleTutAnimTest, TurnsByItsAngleEachFrame) {
  engine::World world;
  auto* circle = world.CreateObject("Circle")->AddComponent<CircleTutAnim>();
  circle->angle = -4;
  for (int i = 0; i < 5; ++i) world.Frame(1.0f / 60);
  // Five turns of -4 make -20, which is read back as 340.
  EXPECT_NEAR(circle->transform()->localEulerAngles().z, 360 - 20, 1e-3);
}

}  // namespace
}  // namespace game
