/*
 * At start a ground takes one of two paths: a sprite is tinted and nothing else happens, or
 * BuildMesh turns the collider outline into a mesh. GetPolygon supplies that outline and keeps it
 * in `polygon`. The legacy method tries FanMesh first and drops through to Mesh::FromOutline when
 * the outline does not suit it. Mesh components are added when the object lacks them.
 */
#include "game/mechanisms/ground.h"

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/geometry/polygon_geometry.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

// Corners run counterclockwise from the bottom left. Size {4, 2} with offset {1, 0} gives (-1,
// -1), (3, -1), (3, 1), (-1, 1).
std::vector<glm::vec2> BoxOutline(const engine::BoxCollider2D& box) {
  const glm::vec2 half = box.size() * 0.5f, at = box.offset();
  return {at + glm::vec2{-half.x, -half.y}, at + glm::vec2{half.x, -half.y}, at + glm::vec2{half.x, half.y},
          at + glm::vec2{-half.x, half.y}};
}

std::vector<glm::vec2> PolygonOutline(const engine::PolygonCollider2D& shape) {
  // Works on a copy, so adding the offset does not move the collider's own points.
  std::vector<glm::vec2> points = shape.points();
  for (glm::vec2& p : points) p += shape.offset();
  return points;
}

// Triangles fanned from the first corner of a convex outline; false for a concave one.
bool FanMesh(const std::vector<glm::vec2>& outline, glm::vec2 scale, glm::vec2 offset, engine::Mesh& out) {
  engine::geometry::PreparedOutline clean = engine::geometry::PrepareOutline(outline);
  // Returns before `out` is touched, so the caller can hand the same mesh to the other method.
  if (clean.error != engine::geometry::OutlineError::None || !engine::geometry::IsConvex(clean.points)) return false;
  out.vertices = std::move(clean.points);
  out.uv.clear();
  // Texture coordinates come from the cleaned points, not the raw outline, so they match the
  // vertices one to one.
  for (const glm::vec2& p : out.vertices) out.uv.push_back(p * scale + offset);
  out.triangles.clear();
  // A square gives (0, 1, 2) and (0, 2, 3); n corners give n - 2 triangles.
  for (std::int32_t i = 1; i + 1 < static_cast<std::int32_t>(out.vertices.size()); ++i)
    out.triangles.insert(out.triangles.end(), {0, i, i + 1});
  return true;
}

}  // namespace

PARABOLA_REGISTER_COMPONENT(Ground);

void Ground::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("material", material);
  v.Field("materialScale", materialScale);
  v.Field("materialOffset", materialOffset);
  v.Field("triangulation", triangulation);
}

void Ground::Start() { Initialize(); }

void Ground::Initialize() {
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
    sprite->SetColor(material.color);
    return;
  }
  BuildMesh();
}

const std::vector<glm::vec2>& Ground::GetPolygon() {
  // Once built, the outline is not refreshed when the collider changes. An empty result is not
  // remembered, so the next call searches again.
  if (!polygon.empty()) return polygon;
  for (engine::Collider2D* collider : gameObject()->GetComponents<engine::Collider2D>()) {
    if (const auto* box = dynamic_cast<engine::BoxCollider2D*>(collider)) polygon = BoxOutline(*box);
    else if (const auto* shape = dynamic_cast<engine::PolygonCollider2D*>(collider)) polygon = PolygonOutline(*shape);
    // Other collider types, and polygons without points, leave the outline empty and the search
    // goes on.
    if (!polygon.empty()) break;
  }
  return polygon;
}

void Ground::BuildMesh() {
  const std::vector<glm::vec2>& outline = GetPolygon();
  if (outline.empty()) {
    engine::LogWarning("ground " + gameObject()->name() + " has no box or polygon collider to draw");
    return;
  }
  auto* filter = GetComponent<engine::MeshFilter>();
  if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
  const bool fanned = triangulation == TriangulationMethod::Legacy &&
                      FanMesh(outline, materialScale, materialOffset, filter->mesh);
  std::string error;
  // Reached for the advanced method and for a fan that was refused. If this fails too, the
  // function returns before a renderer is added.
  if (!fanned && !engine::Mesh::FromOutline(outline, materialScale, materialOffset, filter->mesh, error)) {
    engine::LogWarning("ground " + gameObject()->name() + ": its outline cannot be drawn: " + error);
    return;
  }
  auto* renderer = GetComponent<engine::MeshRenderer>();
  if (!renderer) renderer = gameObject()->AddComponent<engine::MeshRenderer>();
  renderer->material() = material;
}

}  // namespace game
