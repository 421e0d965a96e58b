#pragma once
// The surface of a body of water: whatever falls in hard enough (kinetic energy above 1 J)
// splashes there with the splash sound. Slow objects, and objects with no body to weigh, slip in
// quietly.
#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {
class GameObject;
}

namespace game {

class WaterZone : public engine::Behaviour {
  PARABOLA_COMPONENT(WaterZone, engine::Behaviour)
 public:
  static constexpr float kSplashEnergy = 1;

  void Visit(engine::FieldVisitor& v) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  // 0.5 m |v|² of the body on `object` or its nearest ancestor with one; 0 without a body.
  static float GetForce(const engine::GameObject& object);

  engine::Ref<engine::Transform> pos;  // a point on the surface: the splash's height
};

}  // namespace game
