/*
 * Reacts to a ball's collisions with sounds and, on a spike, by switching the ball off, and shows
 * or hides its guide line on request. Start takes the body and the line from the ball's own
 * object, so both must sit there.
 */
#include "game/round/ball_controller.h"

#include <glm/geometric.hpp>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "game/media/sound_manager.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(BallController);

void BallController::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("rigid", rigid);
  v.Field("line", line);
}

// Gives the guide line's two switches names that can be called as text; other names go to the base
// class.
bool BallController::CallMethod(std::string_view method) {
  if (method == "Active") Active();
  else if (method == "Deactive") Deactive();
  else return Base::CallMethod(method);
  return true;
}

void BallController::Start() {
  rigid = gameObject()->GetComponent<engine::Rigidbody2D>();
  line = gameObject()->GetComponent<engine::LineRenderer>();
}

void BallController::Active() {
  engine::LineRenderer* guide = line;
  if (!guide) return;
  // A ball turned upside down (180° about z) points its guide the other way.
  if (transform()->localRotation().z == 1) {
    // The tested z is a quaternion part, sin(angle / 2): 180° gives 1, while 90° gives about 0.71
    // and keeps the line's existing points.
    guide->SetPositionCount(2);
    guide->SetPosition(0, {-0.005f, -0.4f, 1});
    guide->SetPosition(1, {-0.005f, 3.44f, 1});
  }
  guide->SetEnabled(true);
}

void BallController::Deactive() {
  if (engine::LineRenderer* guide = line) guide->SetEnabled(false);
}

void BallController::OnCollisionEnter2D(engine::Collision2D& collision) {
  SoundManager* sounds = SoundManager::Instance;
  engine::GameObject* other = collision.gameObject();
  if (other && other->CompareTag("Spike")) {
    gameObject()->SetActive(false);
    if (sounds) sounds->BallExplose();
  }
  const engine::Rigidbody2D* body = rigid;
  // The spike check has already run, so even a slow touch kills the ball; only the impact sounds
  // need a speed above 1.
  if (!sounds || !body || glm::length(body->velocity()) <= 1) return;
  if (other && other->CompareTag("Ball")) sounds->BallVBall();
  else if (other && other->CompareTag("Balloon")) sounds->Balloon();
  else sounds->BallCollisionSfx();
}

}  // namespace game
