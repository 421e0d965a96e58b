/*
 * Compares two drops released at the same height, one above a shelf and one above nothing.
 */
#include "game/mechanisms/water_control.h"

#include <gtest/gtest.h>

#include "game/mechanisms/testing/prop_scene.h"

namespace game {
namespace {

TEST(WaterControlTest, ADropFallingThroughAGapGoesOnceItIsBelowTheScene) {
  testing::PropScene scene;
  // The shelf's top is at -9.4, so a drop of radius 0.12 rests at -9.28, while the other has 0.8
  // to fall before it passes -10.
  engine::GameObject* shelf = scene.Box("Shelf", {3, -9.5f}, {2, 0.2f});
  engine::GameObject* resting = scene.Ball("Resting", {3, -9.2f}, 0.12f);
  engine::GameObject* falling = scene.Ball("Falling", {0, -9.2f}, 0.12f);
  for (engine::GameObject* drop : {resting, falling}) drop->AddComponent<WaterControl>();
  scene.Seconds(0.2f);
  EXPECT_TRUE(falling->activeSelf()) << "still above -10";
  scene.Seconds(0.6f);
  EXPECT_FALSE(falling->activeSelf());
  EXPECT_TRUE(resting->activeSelf()) << "a drop held up at -9.3 stays";
  EXPECT_TRUE(shelf->activeSelf());
}

}  // namespace
}  // namespace game
