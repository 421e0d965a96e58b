#include "game/round/camera_follow.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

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
  if (!Instance) Instance = this;
}

void CameraFollow::ResetCamera() {
  // A move still running would carry the camera away from the origin again.
  move_.Kill();
  const glm::vec3 at = transform()->position();
  transform()->SetPosition({0, 0, at.z});
  ChangeCurrentY(kStartBallY);
}

void CameraFollow::ChangeCurrentY(float ballY) { currentY = offset.y + ballY + kAboveBall; }

void CameraFollow::MoveCamera() {
  move_.Kill();
  move_ = engine::Tween::LocalMoveY(transform(), currentY, kMoveSeconds);
}

}  // namespace game
