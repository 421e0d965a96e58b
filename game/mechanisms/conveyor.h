#pragma once
// A conveyor belt: surface effectors on its two end wheels and its two belt runs carry whatever
// lies on it at `speed` units a second, its wheels turn to match and its belt pictures scroll.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

class Conveyor : public engine::Behaviour {
  PARABOLA_COMPONENT(Conveyor, engine::Behaviour)
 public:
  // How much faster than the belt's own divisor the pictures scroll (a belt of speed 5 scrolls
  // by 0.025 a frame with the default `scrollDivisor`).
  static constexpr float kScrollFactor = 5;

  void Visit(engine::FieldVisitor& v) override;
  void Start() override;

  // Hands `speed` to the effectors, the wheels and the belt scrollers.
  void Setup();

  float scrollDivisor = 1000;
  engine::Ref<engine::GameObject> circleL, circleR;
  engine::Ref<engine::GameObject> conveyTop, conveyBot;
  engine::Ref<engine::GameObject> point, point1, point2;
  float speed = 5;
};

}  // namespace game
