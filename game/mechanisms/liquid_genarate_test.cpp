/*
 * DropPosition is checked alone as plain arithmetic, then the shipped liquid prefab is poured onto
 * a floor under physics. The second test looks at where the drops end up, not at how they move.
 */
#include "game/mechanisms/liquid_genarate.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/data/resources.h"
#include "game/mechanisms/testing/prop_scene.h"

namespace game {
namespace {

TEST(LiquidGenarateTest, DropsStartApartInsideTheirArea) {
  // A wide area, a tall one whose last row is not full (7 drops in 2 columns and 4 rows), and a
  // single drop, which lands in the centre.
  for (const auto& [count, width, height] : {std::tuple{40, 2.0f, 1.0f}, std::tuple{7, 1.0f, 3.0f}, std::tuple{1, 1.0f, 1.0f}}) {
    std::set<std::pair<float, float>> seen;
    for (int i = 0; i < count; ++i) {
      const glm::vec2 p = LiquidGenarate::DropPosition(i, count, width, height);
      EXPECT_LE(std::abs(p.x), width / 2) << i << " of " << count;
      EXPECT_LE(std::abs(p.y), height / 2) << i << " of " << count;
      seen.insert({p.x, p.y});
    }
    EXPECT_EQ(static_cast<int>(seen.size()), count) << "no two drops on one spot";
  }
}

TEST(LiquidGenarateTest, TheLiquidPoursItsDropsAsChildrenThatFallAndSpread) {
  testing::PropScene scene;
  scene.Box("Floor", {0, -2}, {6, 0.5f});
  engine::GameObject* liquid = engine::Instantiate(engine::Resources::LoadPrefab("Water/Liquid"));
  scene.Seconds(2);
  const auto* pour = liquid->GetComponent<LiquidGenarate>();
  ASSERT_NE(pour, nullptr);
  float left = 0, right = 0;
  int drops = 0;
  for (engine::Transform* child : liquid->transform()->children()) {
    // The prefab carries a camera among its children, which must not be counted as a drop.
    if (child->gameObject()->name() == "Liquid Camera") continue;
    ++drops;
    const glm::vec3 at = child->position();
    // The floor's top is at -2 + 0.25 = -1.75, so this allows drops to lie up to 0.45 above it.
    EXPECT_LT(at.y, -1.3f) << "it fell onto the floor";
    left = std::min(left, at.x);
    right = std::max(right, at.x);
  }
  EXPECT_EQ(drops, pour->_numLiquid);
  EXPECT_GT(right - left, pour->_width) << "the drops spread out on the floor";
}

}  // namespace
}  // namespace game
