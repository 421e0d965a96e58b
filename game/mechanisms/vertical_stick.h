#pragma once
// An upright stick of the endless climb. A ball resting on it is lost once it has touched the
// stick for 5 s in all (separate touches add up while the stick stays enabled): the ball goes,
// and the next one comes. Enabling the stick starts the count again.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

class VerticalStick : public engine::Behaviour {
  PARABOLA_COMPONENT(VerticalStick, engine::Behaviour)
 public:
  static constexpr float kTouchSeconds = 5;

  void Visit(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void Update() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnCollisionExit2D(engine::Collision2D& collision) override;

  bool isAbove = false;
  float timeCountdown = 0;
  engine::Ref<engine::GameObject> currentBall;

 private:
  void LoseBall();
};

}  // namespace game
