#pragma once
// A saw blade that spins about its centre by `angle` degrees every frame (positive turns
// counter-clockwise), so its speed follows the frame rate.
#include "engine/core/behaviour.h"

namespace game {

class SawRotate : public engine::Behaviour {
  PARABOLA_COMPONENT(SawRotate, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void Update() override;

  int angle = 0;
};

}  // namespace game
