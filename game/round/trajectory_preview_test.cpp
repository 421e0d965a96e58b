/*
 * Checks that dots land on the computed curve with their depth kept, and that a short list, a
 * missing dot or a low count limits which ones move.
 */
#include "game/round/trajectory_preview.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace game {
namespace {

TEST(TrajectoryPreviewTest, PlacesTheDotsThereAreUpToTheCountAndSkipsMissingOnes) {
  engine::World world;
  // DotPosition reads gravity from the current physics world, so a world is made current first.
  world.MakeCurrent();
  std::vector<engine::Ref<engine::GameObject>> dots;
  for (int k = 0; k < 3; ++k) {
    engine::GameObject* dot = world.CreateObject("Dot " + std::to_string(k));
    // Far off the curve, so a dot that was not moved is recognised; the depth 0.25 must survive
    // the move.
    dot->transform()->SetPosition({100, 100, 0.25f});
    dots.emplace_back(dot);
  }
  dots.emplace_back(nullptr);
  const TrajectoryPreview preview{{1, 2}, {30, 40}, 3, 3, nullptr};

  // Ten exceeds the four entries, so the count is cut to the list's size.
  const std::optional<glm::vec2> last = preview.PlaceDots(dots, 10);
  for (int k = 0; k < 3; ++k) {
    const glm::vec2 expected = preview.DotPosition(k);
    EXPECT_EQ(dots[static_cast<size_t>(k)]->transform()->position(), glm::vec3(expected, 0.25f)) << "dot " << k;
  }
  ASSERT_TRUE(last);
  EXPECT_EQ(*last, preview.DotPosition(2)) << "the missing fourth dot is not the last one placed";

  dots[1]->transform()->SetPosition({100, 100, 0.25f});
  EXPECT_EQ(preview.PlaceDots(dots, 1), preview.DotPosition(0));
  EXPECT_EQ(dots[1]->transform()->position(), glm::vec3(100, 100, 0.25f)) << "beyond the count";
  EXPECT_FALSE(preview.PlaceDots({}, 5));
}

}  // namespace
}  // namespace game
