/*
 * Builds a small three-shape skeleton from JSON, draws it through a null render device that
 * records its draw calls, and checks the recorded batches. The figure is moved between two frames
 * and the record is cleared in between, so the checks see only the second frame. They cover
 * batching, vertex and index counts, tinted colours, and the mapping from world units to output
 * pixels.
 */
#include "engine/anim/skeleton_renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/anim/skeleton_animation.h"
#include "engine/backends/null/null_render_device.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {

constexpr const char* kShapes = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "length": 1}],
  "slots": [
    {"name": "stick", "bone": "arm", "shape": "capsule", "radius": 0.1, "color": [1, 0, 0]},
    {"name": "ball", "bone": "root", "shape": "circle", "radius": 0.5, "color": [0, 1, 0, 0.5]},
    {"name": "badge", "bone": "root", "shape": "sprite", "sprite": "ui/badge_premium", "size": [1, 2]}
  ]
})";

TEST(SkeletonRendererTest, DrawsEverySlotWhereTheObjectStandsInItsColours) {
  NullRenderDevice device{{1080, 1920}};
  World world;
  world.AddSystem<RenderSystem>(world, device, PARABOLA_CONTENT_DIR);
  GameObject::Create("Main Camera")->AddComponent<Camera>();
  GameObject* figure = GameObject::Create("Figure");
  auto* skeleton = figure->AddComponent<SkeletonAnimation>();
  skeleton->SetSkeleton(SkeletonData::Parse(nlohmann::json::parse(kShapes), "shapes.json"));
  auto* renderer = figure->AddComponent<SkeletonRenderer>();
  renderer->colour = Color{1, 1, 1, 0.5f};
  world.Frame(1.f / 60);
  // The next frame has a zero time step, so this move is the only change the drawing has to pick
  // up.
  figure->transform()->SetPosition({1, 2, 0});  // moved after the animation step: drawn where it is now
  device.ClearRecord();
  world.Frame(0);

  const auto& draws = device.draws();
  ASSERT_EQ(draws.size(), 2u) << "the two filled shapes share one batch; the sprite has its own texture";
  const auto& filled = draws[0];
  const size_t capsulePoints = 2 * (SkeletonPose::kCapSegments + 1);
  ASSERT_EQ(filled.vertices.size(), capsulePoints + SkeletonPose::kCircleSegments);
  // A convex outline of n points splits into n - 2 triangles of three indices, counted here for
  // the capsule and the circle together.
  EXPECT_EQ(filled.indices.size(), 3 * (capsulePoints - 2 + SkeletonPose::kCircleSegments - 2));
  // The renderer's tint multiplies the slot's colour: alpha 1 * 0.5 gives 128 of 255 here, and the
  // ball's 0.5 * 0.5 = 0.25 gives 64.
  EXPECT_EQ(filled.vertices[0].color, (Rgba8{255, 0, 0, 128}));
  EXPECT_EQ(filled.vertices[capsulePoints].color, (Rgba8{0, 255, 0, 64}));
  // 100 pixels per unit around the output's centre, y down: the ball is centred on (640, 760).
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (size_t i = capsulePoints; i < filled.vertices.size(); ++i) {
    lo = glm::min(lo, filled.vertices[i].position);
    hi = glm::max(hi, filled.vertices[i].position);
  }
  // The output is 1080 x 1920, so its centre is (540, 960); the figure at (1, 2) lands at 540 +
  // 100 and 960 - 200.
  EXPECT_NEAR((lo.x + hi.x) / 2, 640, 0.5f);
  EXPECT_NEAR((lo.y + hi.y) / 2, 760, 0.5f);
  EXPECT_NEAR(hi.x - lo.x, 100, 0.5f);

  const auto& badge = draws[1];
  ASSERT_EQ(badge.vertices.size(), 4u);
  EXPECT_NE(badge.texture, filled.texture);
  // The badge is 1 x 2 units, so its corners lie 50 pixels across and 100 pixels up or down from
  // the centre.
  EXPECT_NEAR(badge.vertices[0].position.x, 640 - 50, 0.5f) << "bottom-left corner";
  EXPECT_NEAR(badge.vertices[0].position.y, 760 + 100, 0.5f);
  EXPECT_EQ(badge.vertices[0].uv, glm::vec2(0, 1));
}

}  // namespace
}  // namespace engine
