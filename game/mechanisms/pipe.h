#pragma once
// A blower pipe: its air stream (the particle system of child 2) pushes every body its
// particles hit, with a force of 2 × `power` per unit of particle speed.
#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class Pipe : public engine::Behaviour {
  PARABOLA_COMPONENT(Pipe, engine::Behaviour)
 public:
  static constexpr float kForcePerPower = 2;

  void Visit(engine::FieldVisitor& v) override;
  void Start() override;

  engine::Ref<engine::GameObject> _transform;
  engine::Ref<engine::GameObject> blade;             // child 1
  engine::Ref<engine::SpriteRenderer> pipeSprite;    // child 0
  engine::Ref<engine::ParticleSystem> lightPS;       // child 2: the air stream
  bool isActivated = true;
  float power = 5;
  glm::vec3 rotateSpeed{0, 0, 0};
};

}  // namespace game
