#pragma once
// Switches its object off `timeDelay` seconds after each time it is switched on (hit effects,
// short-lived notices). A delay of 0 or less keeps the object on.
#include "engine/core/behaviour.h"

namespace game {

class AutoDisable : public engine::Behaviour {
  PARABOLA_COMPONENT(AutoDisable, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  float timeDelay = 0;

 private:
  engine::Routine DisableLater();
};

}  // namespace game
