/*
 * Holds the platform still until a ball hits it, then follows the leading point in each physics
 * step and carries along what stands on it. isTouchBall stays set after the stop, so a later hit
 * cannot start a second trip.
 */
#include "game/mechanisms/touch_move.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collision2d.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(TouchMove);

void TouchMove::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("isTouchBall", isTouchBall);
  v.Field("prev", prev);
  v.Field("current", current);
}

bool TouchMove::CallMethod(std::string_view method) {
  if (method == "StopMove") StopMove();
  else if (method != "Check") return Base::CallMethod(method);
  return true;
}

void TouchMove::Start() { rb = GetComponent<engine::Rigidbody2D>(); }

void TouchMove::OnCollisionEnter2D(engine::Collision2D& collision) {
  const engine::GameObject* hit = collision.gameObject();
  if (isTouchBall || !hit || !hit->CompareTag("Ball")) return;
  Active();
  canMove = true;
  isTouchBall = true;
}

// The follower has nowhere left to lead: its tween stops with the platform.
void TouchMove::StopMove() {
  canMove = false;
  if (rb) rb->SetIsKinematic(true);
  t.Kill();
}

void TouchMove::FixedUpdate() {
  if (!canMove) return;
  const glm::vec3 lag = transform()->position() - FollowerPosition();
  prev = current;
  // Both axes are summed into one signed lag: 0.3 and then -0.1 multiply to -0.03, below zero,
  // which is the turn. A prev of 0, as in the first step, does not count as one.
  current = lag.x + lag.y;
  // The step that sees the turn still completes.
  if (prev != 0 && prev * current < 0) StopMove();
  MoveToFollower();
  CarryObject();
}

}  // namespace game
