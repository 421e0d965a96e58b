/*
 * Runs two falls from one prefab, with just the first scrolling, to check the offset against game
 * time, that the material is not shared and that a pause holds the picture still.
 */
#include "game/mechanisms/waterfall.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/data/resources.h"
#include "engine/render/sprite_renderer.h"
#include "game/mechanisms/testing/prop_scene.h"

namespace game {
namespace {

TEST(WaterfallTest, TheFallScrollsWithGameTimeOnItsOwnMaterialOnly) {
  testing::PropScene scene;
  engine::GameObject* fall = engine::Instantiate(engine::Resources::LoadPrefab("Water/Waterfall"));
  engine::GameObject* other = engine::Instantiate(engine::Resources::LoadPrefab("Water/Waterfall"));
  // Switched off so that its offset could change only through a material shared with the first.
  other->GetComponent<Waterfall>()->SetEnabled(false);
  scene.Seconds(1);
  const auto* picture = fall->transform()->GetChild(1)->gameObject()->GetComponent<engine::SpriteRenderer>();
  const glm::vec2 offset = picture->activeMaterial().mainTextureOffset;
  EXPECT_NEAR(offset.y, engine::Time::time() * 0.34f, 1e-4f);
  EXPECT_FLOAT_EQ(offset.x, 0);
  const auto* still = other->transform()->GetChild(1)->gameObject()->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(still->activeMaterial().mainTextureOffset, glm::vec2(0, 0)) << "each fall scrolls its own copy";
  engine::Time::SetTimeScale(0);
  scene.Seconds(0.5f);
  EXPECT_EQ(picture->activeMaterial().mainTextureOffset, offset) << "a paused game stops the water";
  // The time scale is global, so it is put back for the tests that run after this one.
  engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace game
