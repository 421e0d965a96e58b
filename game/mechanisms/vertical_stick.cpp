/*
 * Adds up the time a ball touches the stick and takes the ball out of play when the total reaches
 * the limit. Collision callbacks set isAbove and currentBall, Update() counts while isAbove holds,
 * and LoseBall() clears all three fields before the next ball.
 */
#include "game/mechanisms/vertical_stick.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collision2d.h"
#include "game/round/game_controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(VerticalStick);

void VerticalStick::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("isAbove", isAbove);
  v.Field("timeCountdown", timeCountdown);
  v.Field("currentBall", currentBall);
}

void VerticalStick::OnEnable() {
  timeCountdown = 0;
  isAbove = false;
}

void VerticalStick::OnCollisionEnter2D(engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject();
  if (!other || !other->CompareTag("Ball")) return;
  isAbove = true;
  currentBall = other;
}

void VerticalStick::OnCollisionExit2D(engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject();
  if (!other || !other->CompareTag("Ball")) return;
  // The count is kept: 3 s now and 2 s in a later touch make the full 5.
  isAbove = false;
  currentBall = nullptr;
}

void VerticalStick::Update() {
  if (!isAbove) return;
  timeCountdown += engine::Time::deltaTime();
  if (timeCountdown >= kTouchSeconds) LoseBall();
}

void VerticalStick::LoseBall() {
  timeCountdown = 0;
  isAbove = false;
  if (engine::GameObject* ball = currentBall) ball->SetActive(false);
  if (GameController* round = GameController::Instance) round->ActiveNextBall();
  // Cleared last, because the ball to switch off is read from it above.
  currentBall = nullptr;
}

}  // namespace game
