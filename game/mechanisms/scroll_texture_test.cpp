/*
 * Runs a looping scroller for 45 frames and checks the offset that reaches the sprite's material,
 * not the scroller's own field, so both the stepping and the writing are covered.
 */
#include "game/mechanisms/scroll_texture.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

TEST(ScrollTextureTest, AWobblingScrollerSwingsBetween09And11InStepsOf001) {
  engine::World world;
  engine::GameObject* belt = world.CreateObject("Belt");
  auto* sprite = belt->AddComponent<engine::SpriteRenderer>();
  auto* scroller = belt->AddComponent<ScrollTexture>();
  scroller->isLoop = true;
  std::vector<float> shown;
  for (int frame = 0; frame < 45; ++frame) {
    world.Frame(1.0f / 60);
    shown.push_back(sprite->activeMaterial().mainTextureOffset.x);
  }
  // Down from 1 to 0.9 in ten frames, up to 1.1 in twenty, down again.
  EXPECT_NEAR(shown[0], 0.99f, 1e-4f);
  // The direction flips in the same frame that reaches the bound, so 0.90 is shown once and the
  // next frame already shows 0.91.
  EXPECT_NEAR(shown[9], 0.90f, 1e-4f);
  EXPECT_NEAR(shown[10], 0.91f, 1e-4f);
  EXPECT_NEAR(shown[29], 1.10f, 1e-4f);
  EXPECT_NEAR(shown[30], 1.09f, 1e-4f);
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_NEAR(std::abs(shown[i] - shown[i - 1]), 0.01f, 1e-4f) << i;
  for (float offset : shown) {
    EXPECT_GE(offset, 0.9f - 1e-4f);
    EXPECT_LE(offset, 1.1f + 1e-4f);
  }
}

}  // namespace
}  // namespace game
