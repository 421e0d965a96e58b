/*
 * Turns pointer events into aim state held in public fields. A press sets the start point, each
 * drag moves the end point and recomputes the direction, and the end of the drag raises canShoot.
 * These three steps are ignored unless the round is playing, while a release is always taken.
 */
#include "game/round/tav_ball_controller.h"

#include <glm/common.hpp>

#include "engine/core/component_registry.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/round/game_controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(TavBallController);

void TavBallController::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("cam", cam);
  v.Field("isDrag", isDrag);
  v.Field("canShoot", canShoot);
  v.Field("isClick", isClick);
  v.Field("startPos", startPos);
  v.Field("endPos", endPos);
  v.Field("direction", direction);
  v.Field("isClickScreen", isClickScreen);
}

void TavBallController::Awake() {
  Instance = this;
  if (!cam) cam = engine::Camera::main();
}

bool TavBallController::Playing() const {
  const GameController* round = GameController::Instance;
  return round && round->GameState == GAMESTATE::Playing;
}

glm::vec3 TavBallController::ToWorld(const glm::vec3& screenPosition) const {
  const engine::Camera* camera = cam ? cam.get() : engine::Camera::main();
  // Without any camera the pixel position is passed through unchanged.
  if (!camera) return screenPosition;
  glm::vec3 world = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
  world.z = 0;
  return world;
}

void TavBallController::OnPointerDown(const glm::vec3& screenPosition) {
  if (!Playing()) return;
  isClick = true;
  isClickScreen = true;
  // Both points start together, so the first drag is smoothed from the press point and not from an
  // old aim.
  startPos = endPos = ToWorld(screenPosition);
  GameController* round = GameController::Instance;
  // Each press moves the tutorial time to timeDelayTut from now.
  round->timeTut = engine::Time::time() + round->timeDelayTut;
}

void TavBallController::OnDrag(const glm::vec3& screenPosition) {
  if (!Playing()) return;
  isDrag = true;
  // Goes half of the remaining way per event. From a press at x = 0, a drag to 3.2 gives an end of
  // 1.6 and a direction of 1; a second event at the same spot gives 2.4 and 1.5.
  endPos = glm::mix(endPos, ToWorld(screenPosition), 0.5f);
  direction = (endPos - startPos) / kDragDivisor;
}

void TavBallController::OnEndDrag() {
  if (!Playing()) return;
  isDrag = false;
  canShoot = true;
}

void TavBallController::OnPointerUp() { isClickScreen = false; }

// Leaves canShoot and isClickScreen as they are.
void TavBallController::ResetAim() {
  isDrag = false;
  isClick = false;
  startPos = endPos = direction = glm::vec3(0);
}

}  // namespace game
