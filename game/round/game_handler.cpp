/*
 * Records the ball's position once in Start and writes it back when Update sees F1 go down. A ball
 * assigned after Start is sent to whatever ballPos holds by then, not to its own starting place.
 */
#include "game/round/game_handler.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/application.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(GameHandler);

GameHandler::GameHandler() : developerKeys(engine::Application::isDebugBuild()) {}

void GameHandler::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("ball", ball);
  v.Field("ballPos", ballPos);
}

void GameHandler::Start() {
  if (ball) ballPos = ball->transform()->position();
}

void GameHandler::Update() {
  if (developerKeys && engine::Input::GetKeyDown(engine::Key::F1)) ResetBall();
}

void GameHandler::ResetBall() {
  engine::GameObject* target = ball;
  if (!target) return;
  // Without this the ball would leave its start with the speed it had; a ball without a body is
  // simply moved.
  if (auto* body = target->GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0, 0});
  target->transform()->SetPosition(ballPos);
}

}  // namespace game
