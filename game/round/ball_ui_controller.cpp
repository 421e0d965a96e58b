/*
 * Passes an animation's call on to the next icon by setting the Active flag on that icon's
 * animator.
 */
#include "game/round/ball_ui_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(BallUIController);

void BallUIController::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("id", id);
  v.Field("nextBall", nextBall);
}

bool BallUIController::CallMethod(std::string_view method) {
  if (method == "ActiveNextBall") ActiveNextBall();
  else return Base::CallMethod(method);
  return true;
}

void BallUIController::ActiveNextBall() {
  engine::GameObject* next = nextBall;
  // The last icon has no successor, and a successor without an animator is passed over just as
  // quietly.
  if (!next) return;
  if (auto* animator = next->GetComponent<engine::Animator>()) animator->SetBool("Active", true);
}

}  // namespace game
