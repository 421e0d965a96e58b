#pragma once
// A falling sheet of water: the picture of child 1 scrolls down its texture at `scrollSpeed`
// texture units per second of game time, for ever (it stands still while the game is paused).
#include <glm/vec2.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/renderer.h"

namespace game {

class Waterfall : public engine::Behaviour {
  PARABOLA_COMPONENT(Waterfall, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  engine::Ref<engine::Renderer> renderer;
  glm::vec2 scrollVector{0, 0};
  float scrollSpeed = 0.34f;
};

}  // namespace game
