#pragma once
// Marks a spring's platform as used once something other than a box has landed on it.
#include "engine/core/behaviour.h"

namespace game {

class SpringGround : public engine::Behaviour {
  PARABOLA_COMPONENT(SpringGround, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;

  bool isActive = false;
};

}  // namespace game
