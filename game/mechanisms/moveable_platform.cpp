/*
 * Drives the platform after its follower on each physics step, once OnPathStarted has set canMove.
 */
#include "game/mechanisms/moveable_platform.h"

#include "engine/core/component_registry.h"
#include "engine/core/transform.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(MoveablePlatform);

void MoveablePlatform::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("canRotate", canRotate);
  v.Field("rotation", rotation);
  v.Field("count", count);
}

void MoveablePlatform::Start() {
  // Must be found before the first move, as MoveToFollower does nothing without a body.
  rb = GetComponent<engine::Rigidbody2D>();
  Active();
}

void MoveablePlatform::FixedUpdate() {
  if (!canMove) return;
  MoveToFollower();
  if (canRotate) FaceTravel();
  CarryObject();
}

// Every fourth step: facing 0° while travelling left, 180° otherwise.
void MoveablePlatform::FaceTravel() {
  if (++count < kStepsPerFacing) return;
  count = 0;
  const glm::vec3 follower = FollowerPosition();
  // lastPos is the follower's place at the previous facing. BuildPath seeds its x with 1000 for a
  // leftward start, so the first facing gives 0°.
  rotation.y = follower.x < lastPos.x ? 0.f : 180.f;
  transform()->SetLocalEulerAngles(rotation);
  lastPos = follower;
}

}  // namespace game
