#pragma once
// The general form of the screen's side walls: two deep boxes just outside the left and right
// edges, as tall as the screen, children of this object, placed when it starts.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world_ref.h"

namespace game {

class ColliderWithScreenSize : public engine::Behaviour {
  PARABOLA_COMPONENT(ColliderWithScreenSize, engine::Behaviour)
 public:
  static inline engine::WorldRef<ColliderWithScreenSize> Instance;

  void Visit(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;

  float colDepth = 4;
  float zPosition = 0;
  glm::vec2 screenSize{0};  // half extents of the screen in world units
  engine::Ref<engine::Transform> topCollider, bottomCollider, leftCollider, rightCollider;
  glm::vec3 cameraPos{0};

 private:
  engine::Transform* MakeSide(const char* name, float side);
};

}  // namespace game
