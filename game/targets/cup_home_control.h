#pragma once
// A decorative cup (the home screen's): it thuds once when it first lands on the ground after
// being shown, and stays quiet after that until it is shown again.
#include "engine/core/behaviour.h"

namespace game {

class CupHomeControl : public engine::Behaviour {
  PARABOLA_COMPONENT(CupHomeControl, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;

  bool isGrounded = false;
};

}  // namespace game
