#pragma once
// One ball icon of the HUD. Its appear animation ends by calling ActiveNextBall, which starts the
// next icon's, so the row of icons pops in one after another.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game {

class BallUIController : public engine::Behaviour {
  PARABOLA_COMPONENT(BallUIController, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;

  void ActiveNextBall();

  int id = 0;
  engine::Ref<engine::GameObject> nextBall;
};

}  // namespace game
