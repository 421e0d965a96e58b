#pragma once
// The pad of a spring: every collision that begins on it plays the spring sound and fires the
// "Active" trigger of the spring's animator (on the parent), which squashes and releases it.
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game {

class SpringController : public engine::Behaviour {
  PARABOLA_COMPONENT(SpringController, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void Start() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;

  engine::Ref<engine::Animator> ani;
};

}  // namespace game
