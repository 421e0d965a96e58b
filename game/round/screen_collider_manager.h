#pragma once
// Invisible side walls at the left and right edges of the screen, so that a ball thrown wide
// comes back into play. The endless climb builds its own pair the same way (BuildWalls).
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_material2d.h"

namespace game {

class ScreenColliderManager : public engine::Behaviour {
  PARABOLA_COMPONENT(ScreenColliderManager, engine::Behaviour)
 public:
  // The walls are thin and tall enough for any climb.
  static constexpr float kWallWidth = 0.1f;
  static constexpr float kWallHeight = 100;

  void Visit(engine::FieldVisitor& v) override;
  void Start() override;

  // Gives `left` and `right` a wall collider each and puts them at the screen's edges, measured
  // with the main camera.
  static void BuildWalls(engine::GameObject& left, engine::GameObject& right, const engine::PhysicsMaterial2D& wall);
  // The world points of the screen's bottom-left and top-right corners.
  static glm::vec2 ScreenMin();
  static glm::vec2 ScreenMax();

  engine::Ref<engine::GameObject> left, right;
  engine::PhysicsMaterial2D wall;
};

}  // namespace game
