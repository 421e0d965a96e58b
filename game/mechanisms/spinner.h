#pragma once
// Turns its object about an authored axis at a steady rate: `speed` × 100 degrees a second
// (conveyor wheels, fans).
#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"

namespace game {

class Spinner : public engine::Behaviour {
  PARABOLA_COMPONENT(Spinner, engine::Behaviour)
 public:
  static constexpr float kDegreesPerSpeed = 100;

  void Visit(engine::FieldVisitor& v) override;
  void Update() override;

  // Degrees a second about `direction`; positive is counter-clockwise about +z.
  float DegreesPerSecond() const { return speed * kDegreesPerSpeed; }

  glm::vec3 direction{0, 0, 1};
  float speed = 1;
};

}  // namespace game
