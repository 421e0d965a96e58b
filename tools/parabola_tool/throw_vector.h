#pragma once
// One throw as the solver searches it: the launch direction (degrees, counter-clockwise from +x)
// and the strength as a share of the longest pull. The player drags the opposite way; the drag is
// centred on the middle of the screen so that both ends stay on it.
#include <string>

#include <glm/vec2.hpp>

#include "game/replay/replay.h"

namespace tool {

struct ThrowVector {
  // The drag length of a full-strength throw: the ball's longest pull times the input's divisor.
  static constexpr float kFullDrag = 8.0f;
  static constexpr float kDragSeconds = 0.4f;

  float angleDegrees = 90;
  float strength = 1;  // 0 to 1

  glm::vec2 Drag() const;
  game::ReplayDrag AsReplayDrag() const;
  std::string Describe() const;  // "72.5° at 0.60"
};

}  // namespace tool
