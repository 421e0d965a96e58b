#pragma once
// Knocks when its block lands on another block or on the ground.
#include "engine/core/behaviour.h"

namespace game {

class BlockController : public engine::Behaviour {
  PARABOLA_COMPONENT(BlockController, engine::Behaviour)
 public:
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
};

}  // namespace game
