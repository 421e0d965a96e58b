/*
 * Converts a throw's angle and strength into the opposite drag, and that into a replay step.
 */
#include "tools/parabola_tool/throw_vector.h"

#include <cmath>
#include <cstdio>

#include "game/round/ball.h"
#include "game/round/tav_ball_controller.h"

namespace tool {

static_assert(ThrowVector::kFullDrag == game::Ball::kMaxPull * game::TavBallController::kDragDivisor);

glm::vec2 ThrowVector::Drag() const {
  const float radians = angleDegrees * 3.14159265358979f / 180.0f;
  // Negated because the pull opposes the launch: 90 degrees at strength 1 gives about (0, -8),
  // replayed from (0, 4) to (0, -4).
  return -glm::vec2(std::cos(radians), std::sin(radians)) * (strength * kFullDrag);
}

game::ReplayDrag ThrowVector::AsReplayDrag() const {
  const glm::vec2 drag = Drag();
  return game::ReplayDrag{-drag * 0.5f, drag * 0.5f, kDragSeconds, false};
}

std::string ThrowVector::Describe() const {
  char text[48];
  std::snprintf(text, sizeof text, "%.1f deg at %.2f", static_cast<double>(angleDegrees), static_cast<double>(strength));
  return text;
}

}  // namespace tool
