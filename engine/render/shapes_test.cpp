// Lines, meshes and world text as the render system draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/backends/null/null_render_device.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/world_text.h"

namespace engine {
namespace {

// Adds up the triangles' areas from absolute cross products, so winding does not matter and cut-up
// shapes can be compared with their true area. Overlapping triangles count twice, so a total that
// matches rules out a lone gap or overlap.
float TriangleArea(const std::vector<Vertex>& v, const std::vector<std::int32_t>& idx) {
  float area = 0;
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    const glm::vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

class Shapes : public ::testing::Test {
 protected:
  Shapes() {
    world.AddSystem<RenderSystem>(world, device, PARABOLA_TEST_DATA_DIR);
    GameObject::Create("Camera")->AddComponent<Camera>();
  }
  // Clears the record first, so that the result holds the draws of this one frame.
  const std::vector<NullRenderDevice::DrawCall>& Frame() {
    device.ClearRecord();
    world.Frame(0);
    return device.draws();
  }
  // Declared before the world, so it is destroyed after it: the render system in the world is
  // built with this device.
  NullRenderDevice device;
  World world;
};

// The world origin lands on pixel (540, 960) and y turns downwards, so the corner at (2, 0) is
// pixel (740, 960) and its mitred point (2.1, -0.1) is (750, 970).
TEST_F(Shapes, LineIsAStripOfItsWidthWithColoursAlongIt) {
  auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  line->positions = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
  line->startWidth = line->endWidth = 0.2f;
  line->startColor = Color{1, 0, 0, 1};
  line->endColor = Color{0, 0, 1, 1};
  const auto& draws = Frame();
  ASSERT_EQ(draws.size(), 1u);
  // Two legs of 2 units, 0.2 wide, 100 pixels a unit: about 2 × 200 × 20 pixels.
  EXPECT_NEAR(TriangleArea(draws[0].vertices, draws[0].indices), 2 * 200 * 20, 400);
  EXPECT_EQ(draws[0].vertices.front().color, (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(draws[0].vertices.back().color, (Rgba8{0, 0, 255, 255}));
  // The corner is mitred: its outer point sits on the diagonal, 0.1·√2 units out.
  const glm::vec2 outer = draws[0].vertices[3].position;
  EXPECT_NEAR(outer.x, 540 + 210, 0.5f);
  EXPECT_NEAR(outer.y, 960 + 10, 0.5f);
}

TEST_F(Shapes, MeshFromAConcaveOutlineCoversItAndRepeatsItsTexture) {
  // A 3 × 2 block with a 1 × 1 notch in its top edge, which leaves 5 square units.
  const std::vector<glm::vec2> cup{{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  GameObject* go = GameObject::Create("Ground");
  auto* filter = go->AddComponent<MeshFilter>();
  std::string error;
  ASSERT_TRUE(Mesh::FromOutline(cup, {1, 1}, {0, 0}, filter->mesh, error)) << error;
  auto* r = go->AddComponent<MeshRenderer>();
  r->material().mainTexture = "square";
  const auto& draws = Frame();
  ASSERT_EQ(draws.size(), 1u);
  // 5 square units at 100 pixels a unit, cut into one piece per texture repeat.
  EXPECT_NEAR(TriangleArea(draws[0].vertices, draws[0].indices), 5 * 100 * 100, 1);
  // Coordinates within 0..1 show that the repeats come from cutting the mesh, not from sampling
  // beyond the texture.
  for (const Vertex& v : draws[0].vertices) {
    EXPECT_GE(v.uv.x, 0);
    EXPECT_LE(v.uv.x, 1);
  }
}

TEST_F(Shapes, AnOutlineThatCrossesItselfMakesNoMesh) {
  // The edge from (0, 0) to (1, 1) meets the edge from (1, 0) to (0, 1) at (0.5, 0.5).
  const std::vector<glm::vec2> bow{{0, 0}, {1, 1}, {1, 0}, {0, 1}};
  Mesh mesh;
  std::string error;
  EXPECT_FALSE(Mesh::FromOutline(bow, {1, 1}, {0, 0}, mesh, error));
  EXPECT_NE(error.find("cross"), std::string::npos);
}

TEST_F(Shapes, WorldTextIsCentredOnItsObject) {
  GameObject* go = GameObject::Create("Praise");
  go->transform()->SetPosition({1, 0, 0});
  auto* text = go->AddComponent<WorldText>();
  text->text = "ab";
  text->characterSize = 0.4f;  // 40 pixels: glyphs 20 wide on the null device
  const auto& draws = Frame();
  ASSERT_EQ(draws.size(), 1u);
  // Both start far outside the screen, so the first vertex replaces them.
  float lo = 1e9f, hi = -1e9f;
  for (const Vertex& v : draws[0].vertices) {
    lo = std::min(lo, v.position.x);
    hi = std::max(hi, v.position.x);
  }
  // World x 1 is pixel 540 + 100 = 640, and two glyphs of 20 reach from 620 to 660.
  EXPECT_FLOAT_EQ((lo + hi) / 2, 640);
  EXPECT_FLOAT_EQ(hi - lo, 40);
}

}  // namespace
}  // namespace engine
