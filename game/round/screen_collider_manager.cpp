/*
 * Places two tall box colliders just outside the left and right edges of the camera's view. Start
 * does this for the component's own pair, and BuildWalls does it for any pair passed in. Both
 * measure the edges once through ScreenCorner, so a later camera change does not move the walls.
 */
#include "game/round/screen_collider_manager.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ScreenColliderManager);

namespace {
glm::vec2 ScreenCorner(bool topRight) {
  const engine::Camera* camera = engine::Camera::main();
  // Without a main camera the view is taken as 10.8 by 19.2 units centred on the origin.
  if (!camera) return topRight ? glm::vec2(5.4f, 9.6f) : glm::vec2(-5.4f, -9.6f);
  const engine::PixelRect screen = camera->pixelRect();
  const glm::vec3 corner = topRight ? glm::vec3(screen.x + screen.width, screen.y + screen.height, 0)
                                    : glm::vec3(screen.x, screen.y, 0);
  return glm::vec2(camera->ScreenToWorldPoint(corner));
}

// Reuses a collider the holder already has, so building twice moves the wall instead of adding a
// second box.
void MakeWall(engine::GameObject& holder, float x, float y, const engine::PhysicsMaterial2D& material) {
  auto* collider = holder.GetComponent<engine::BoxCollider2D>();
  if (!collider) collider = holder.AddComponent<engine::BoxCollider2D>();
  collider->SetSize({ScreenColliderManager::kWallWidth, ScreenColliderManager::kWallHeight});
  // Half a width of offset makes the box run from x to x + 0.1 at unit scale. Its height is
  // centred on y, so it reaches 50 units up and down.
  collider->SetOffset({ScreenColliderManager::kWallWidth / 2, 0});
  collider->SetSharedMaterial(material);
  holder.transform()->SetPosition({x, y, 0});
}
}  // namespace

void ScreenColliderManager::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("left", left);
  v.Field("right", right);
  v.Field("wall", wall);
}

glm::vec2 ScreenColliderManager::ScreenMin() { return ScreenCorner(false); }
glm::vec2 ScreenColliderManager::ScreenMax() { return ScreenCorner(true); }

void ScreenColliderManager::Start() {
  if (left && right) BuildWalls(*left, *right, wall);
}

void ScreenColliderManager::BuildWalls(engine::GameObject& left, engine::GameObject& right,
                                       const engine::PhysicsMaterial2D& wall) {
  const glm::vec2 low = ScreenMin(), high = ScreenMax();
  // The left wall's box starts at its position: it stands a wall's width outside the edge.
  MakeWall(left, low.x - kWallWidth, low.y, wall);
  // With edges at -5.4 and 5.4 the boxes cover -5.5 to -5.4 and 5.4 to 5.5, so their inner faces
  // meet the edges.
  MakeWall(right, high.x, low.y, wall);
}

}  // namespace game
