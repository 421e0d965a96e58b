#pragma once
// The trigger area around the play field. In a normal round a glass that leaves the field loses
// the round; in a challenge a stray ball leaving it goes back to its pool.
#include "engine/core/behaviour.h"

namespace game {

class BoundaryTrigger : public engine::Behaviour {
  PARABOLA_COMPONENT(BoundaryTrigger, engine::Behaviour)
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  static void LoseToFallenGlass(engine::GameObject* glass);
};

}  // namespace game
