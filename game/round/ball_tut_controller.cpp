/*
 * Recomputes a fixed 45° throw from the object's present position on each update and lays the dots
 * along it. It reads no input and launches nothing, so the dots simply follow the object.
 */
#include "game/round/ball_tut_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "game/round/ball.h"
#include "game/round/trajectory_preview.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(BallTutController);

void BallTutController::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("numberOfDots", numberOfDots);
  v.Field("dotSeparation", dotSeparation);
  v.Field("dotShift", dotShift);
  v.Field("trajectoryDots", trajectoryDots);
  v.Field("shotForce", shotForce);
  v.Field("x1", x1);
  v.Field("y1", y1);
  v.Field("shootingPowerX", shootingPowerX);
  v.Field("shootingPowerY", shootingPowerY);
  v.Field("dots", dots);
  v.Field("ballFingerDiff", ballFingerDiff);
  v.Field("ballRB", ballRB);
  v.Field("ballPos", ballPos);
}

void BallTutController::Update() {
  ballPos = transform()->position();
  // 5 / √2 is about 3.54 per axis, which makes the pull 5 long; with power 3 the force is about
  // (10.6, 10.6).
  const float side = kDemoPull / std::sqrt(2.0f);
  ballFingerDiff = {side, side, 0};
  shotForce = {ballFingerDiff.x * shootingPowerX, ballFingerDiff.y * shootingPowerY};
  const TrajectoryPreview preview{glm::vec2(ballPos), shotForce, dotShift, dotSeparation, ballRB};
  // The cap applies to this call only and leaves numberOfDots as it was.
  if (const auto last = preview.PlaceDots(dots, std::min(numberOfDots, Ball::kMaxDots))) {
    x1 = last->x;
    y1 = last->y;
  }
}

}  // namespace game
