#pragma once
// Where the dotted preview of a throw puts its dots: the path the physics step gives a body
// launched from `from` with `shotForce`, including the body's gravity scale and drags, sampled at
// time parameter dotShift + dotSeparation × k for dot k. The thrown ball and the tutorial's
// demonstration draw the same curve.
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace game {

struct TrajectoryPreview {
  glm::vec2 from{0};
  glm::vec2 shotForce{0};
  float dotShift = 0;
  float dotSeparation = 0;
  const engine::Rigidbody2D* body = nullptr;  // none: gravity scale 1, no drag

  glm::vec2 DotPosition(int k) const;
  // Moves dot k of the first `count` of `dots` to DotPosition(k), keeping its depth; missing
  // dots are skipped. The last position placed, if any.
  std::optional<glm::vec2> PlaceDots(const std::vector<engine::Ref<engine::GameObject>>& dots, int count) const;
};

}  // namespace game
