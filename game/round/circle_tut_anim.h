#pragma once
// Turns the tutorial's circle by `angle` degrees every frame (so its speed follows the frame rate).
#include "engine/core/behaviour.h"

namespace game {

class CircleTutAnim : public engine::Behaviour {
  PARABOLA_COMPONENT(CircleTutAnim, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void Update() override;

  int angle = 0;
};

}  // namespace game
