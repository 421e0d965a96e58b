/*
 * Each test builds a ground in code, runs one frame so that Start fires, and inspects the
 * components it left behind. Between them they cover the sprite path, the mesh path with its
 * choice of collider, and the two triangulation methods. Area serves as the common check that a
 * mesh covers its outline, however it was cut up.
 */
#include "game/mechanisms/ground.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

struct GroundTest : ::testing::Test {
  engine::World world;
  GroundTest() { world.MakeCurrent(); }

  // The caller may still add sprites and colliders to the returned ground, because Start does not
  // look for them until the next frame.
  Ground* MakeGround(TriangulationMethod method = TriangulationMethod::Advanced) {
    engine::GameObject* go = world.CreateObject("Ground");
    auto* ground = go->AddComponent<Ground>();
    ground->material.color = engine::Color::FromBytes(0x6B, 0x8E, 0x23);
    ground->material.mainTexture = "background/ground_body";
    ground->materialScale = {0.5f, 0.5f};
    ground->triangulation = method;
    return ground;
  }
  // Sums signed triangle areas, so a clockwise triangle would subtract. A matching total therefore
  // checks the winding as well as the coverage.
  static float Area(const engine::Mesh& mesh) {
    float area = 0;
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
      const glm::vec2 a = mesh.vertices[mesh.triangles[i]], b = mesh.vertices[mesh.triangles[i + 1]],
                      c = mesh.vertices[mesh.triangles[i + 2]];
      area += ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
  }
};

TEST_F(GroundTest, ASpriteGroundIsOnlyTinted) {
  Ground* ground = MakeGround();
  auto* sprite = ground->gameObject()->AddComponent<engine::SpriteRenderer>();
  // The collider is there to show that a sprite wins even when an outline could be drawn.
  ground->gameObject()->AddComponent<engine::BoxCollider2D>();
  world.Frame(1.0f / 60);
  EXPECT_EQ(sprite->color(), ground->material.color);
  EXPECT_EQ(ground->GetComponent<engine::MeshFilter>(), nullptr);
}

TEST_F(GroundTest, AGroundWithoutASpriteIsDrawnAsAMeshOfItsFirstColliderOutline) {
  Ground* ground = MakeGround();
  auto* box = ground->gameObject()->AddComponent<engine::BoxCollider2D>();
  box->SetSize({4, 2});
  box->SetOffset({1, 0});
  // A second, larger shape: had it been chosen, the area would be 40.5 instead of the box's 4 * 2
  // = 8.
  ground->gameObject()->AddComponent<engine::PolygonCollider2D>()->SetPoints({{0, 0}, {9, 0}, {0, 9}});
  world.Frame(1.0f / 60);
  const std::vector<glm::vec2> expected{{-1, -1}, {3, -1}, {3, 1}, {-1, 1}};
  EXPECT_EQ(ground->polygon, expected) << "the box, not the polygon after it";
  const auto* filter = ground->GetComponent<engine::MeshFilter>();
  ASSERT_NE(filter, nullptr);
  EXPECT_FLOAT_EQ(Area(filter->mesh), 8);
  ASSERT_FALSE(filter->mesh.uv.empty());
  // The texture offset is left at zero, so the coordinate is just the vertex times the scale of
  // 0.5.
  EXPECT_EQ(filter->mesh.uv[0], filter->mesh.vertices[0] * 0.5f) << "texture at the authored scale";
  const auto* renderer = ground->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->activeMaterial().mainTexture, "background/ground_body");
}

TEST_F(GroundTest, TheTwoTriangulationsDifferAndAConcaveOutlineStillGetsDrawn) {
  // The hexagon is a 2 by 2 square with a triangle of area 1 on each side, 6 in all.
  const std::vector<glm::vec2> hexagon{{0, 0}, {2, 0}, {3, 1}, {2, 2}, {0, 2}, {-1, 1}};
  // The notch is a 4 by 2 rectangle less a triangle of base 4 and height 1: 8 - 2 = 6. Its corner
  // at (2, 1) makes it concave.
  const std::vector<glm::vec2> notch{{0, 0}, {4, 0}, {4, 2}, {2, 1}, {0, 2}};
  for (const auto& [outline, area] : {std::pair{hexagon, 6.0f}, std::pair{notch, 6.0f}}) {
    std::vector<std::int32_t> triangles[2];
    for (const TriangulationMethod method : {TriangulationMethod::Advanced, TriangulationMethod::Legacy}) {
      Ground* ground = MakeGround(method);
      ground->gameObject()->AddComponent<engine::PolygonCollider2D>()->SetPoints(outline);
      world.Frame(1.0f / 60);
      const engine::Mesh& mesh = ground->GetComponent<engine::MeshFilter>()->mesh;
      EXPECT_NEAR(Area(mesh), area, 1e-4f) << outline.size() << " corners";
      // The enum value is the index: 0 holds the Advanced result, 1 the Legacy one.
      triangles[static_cast<int>(method)] = mesh.triangles;
    }
    // Equal areas cannot tell the methods apart, so the index lists are compared.
    if (outline == hexagon) EXPECT_NE(triangles[0], triangles[1]) << "a fan is not what ear clipping gives";
    else EXPECT_EQ(triangles[0], triangles[1]) << "a concave outline falls back to ear clipping";
  }
}

}  // namespace
}  // namespace game
