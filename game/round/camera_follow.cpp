/*
 * Moves the camera in two ways: MoveCamera tweens it to the stored height, and on MODE6 maps
 * LateUpdate eases it after a target. That target is the ball given to FollowFlight until it rests
 * or is inactive, then currentTarget. ChangeCurrentY only stores a height, so it has to come
 * before MoveCamera.
 */
#include "game/round/camera_follow.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/tween.h"
#include "game/round/game_controller.h"
#include "game/round/level_map.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(CameraFollow);

void CameraFollow::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("currentTarget", currentTarget);
  v.Field("smoothSpeed", smoothSpeed);
  v.Field("offset", offset);
  v.Field("clampBottom", clampBottom);
  v.Field("clampTop", clampTop);
  v.Field("currentY", currentY);
}

void CameraFollow::Awake() {
  // The first camera to wake stays the shared one; a later one does not replace it.
  if (!Instance) Instance = this;
}

void CameraFollow::ResetCamera() {
  // A move still running would carry the camera away from the origin again.
  move_.Kill();
  flight_ = nullptr;
  const glm::vec3 at = transform()->position();
  transform()->SetPosition({0, 0, at.z});
  ChangeCurrentY(kStartBallY);
}

void CameraFollow::ChangeCurrentY(float ballY) { currentY = offset.y + ballY + kAboveBall; }

void CameraFollow::MoveCamera() {
  move_.Kill();
  move_ = engine::Tween::LocalMoveY(transform(), currentY, kMoveSeconds);
}

void CameraFollow::FollowFlight(engine::Transform* ball) {
  flight_ = ball;
  restSeconds_ = 0;
}

// Adds frame time to restSeconds_, so it must run once per frame. A brief slow moment, such as the
// top of a throw, does not end the chase, because any faster frame sets the count back to zero.
engine::Transform* CameraFollow::FlyingBall() {
  engine::Transform* ball = flight_;
  if (!ball || !ball->gameObject()->activeInHierarchy()) return nullptr;
  const auto* body = ball->gameObject()->GetComponent<engine::Rigidbody2D>();
  const bool slow = !body || glm::length(body->velocity()) < kRestSpeed;
  restSeconds_ = slow ? restSeconds_ + engine::Time::deltaTime() : 0;
  if (restSeconds_ < kRestSeconds) return ball;
  flight_ = nullptr;
  return nullptr;
}

void CameraFollow::LateUpdate() {
  const GameController* round = GameController::Instance;
  const LevelMap* map = round ? round->levelMap.get() : nullptr;
  if (!map || map->gamemode != MODE::MODE6) return;
  engine::Transform* target = FlyingBall();
  if (!target) target = currentTarget;
  if (!target) return;
  const glm::vec3 at = transform()->position();
  // The aim is clamped rather than the result, so the camera eases up to the map's edge.
  const glm::vec2 aim = glm::clamp(glm::vec2(target->position() + offset), map->cameraMin, map->cameraMax);
  // Makes the easing independent of frame rate: with a smoothSpeed of 5, a 0.02 s frame covers 1 -
  // e^-0.1, about 9.5 % of the remaining way.
  const float step = 1 - std::exp(-smoothSpeed * engine::Time::deltaTime());
  const glm::vec2 next = glm::mix(glm::vec2(at), aim, step);
  transform()->SetPosition({next, at.z});
}

}  // namespace game
