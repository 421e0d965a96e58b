/*
 * Builds a wall on each side of the visible area when the object starts. Start first records the
 * camera position and the screen's half extents, because MakeSide derives each wall's size and
 * place from them. The walls are placed once, so a later change of camera or screen size does not
 * move them.
 */
#include "game/round/collider_with_screen_size.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/physics_layers.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "game/round/screen_collider_manager.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ColliderWithScreenSize);

void ColliderWithScreenSize::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("colDepth", colDepth);
  v.Field("zPosition", zPosition);
  v.Field("screenSize", screenSize);
  v.Field("topCollider", topCollider);
  v.Field("bottomCollider", bottomCollider);
  v.Field("leftCollider", leftCollider);
  v.Field("rightCollider", rightCollider);
  v.Field("cameraPos", cameraPos);
}

void ColliderWithScreenSize::Awake() { Instance = this; }

void ColliderWithScreenSize::Start() {
  const engine::Camera* camera = engine::Camera::main();
  cameraPos = camera ? camera->transform()->position() : glm::vec3(0);
  screenSize = (ScreenColliderManager::ScreenMax() - ScreenColliderManager::ScreenMin()) / 2.0f;
  rightCollider = MakeSide("RightCollider", 1);
  leftCollider = MakeSide("LeftCollider", -1);
}

engine::Transform* ColliderWithScreenSize::MakeSide(const char* name, float side) {
  engine::GameObject* wall = engine::GameObject::Create(name, transform());
  wall->AddComponent<engine::BoxCollider2D>();
  // A negative number means there is no such layer; the wall then keeps the layer it was created
  // with.
  if (const int layer = engine::PhysicsLayers::Global().NameToLayer("BackGround"); layer >= 0) wall->SetLayer(layer);
  engine::Transform* place = wall->transform();
  place->SetLocalScale({colDepth, screenSize.y * 2, colDepth});
  // Half the depth is added so that the inner face meets the edge: with a half width of 3 and
  // colDepth 4 the centre is 5 from the camera.
  place->SetPosition({cameraPos.x + side * (screenSize.x + colDepth / 2), cameraPos.y, zPosition});
  return place;
}

}  // namespace game
