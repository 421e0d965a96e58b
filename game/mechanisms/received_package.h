#pragma once
// One ball on its way through a pair of portals: what it was like when the entry portal took it
// in, so that the exit portal can give it back unchanged.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {

struct ReceivedPackage {
  engine::Ref<engine::GameObject> t;
  glm::vec3 defaultScale{1, 1, 1};
  glm::vec2 defaultVelocity{0, 0};
  float defaultAngularVelocity = 0;  // degrees per second
};

}  // namespace game
