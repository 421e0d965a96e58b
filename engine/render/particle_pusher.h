#pragma once
// How particles push what they hit: physics plugs an implementation in with
// ParticleSystem::SetPusher (for example one that calls its world's PushBodyAt).
#include <glm/vec2.hpp>

namespace engine {

class ParticlePusher {
 public:
  virtual ~ParticlePusher() = default;
  // Gives `force` at `point` to the first dynamic body within `radius` on `layerMask`, for the
  // next physics step. True when a body was there (the particle is then spent).
  virtual bool PushAt(glm::vec2 point, float radius, glm::vec2 force, int layerMask) = 0;
};

}  // namespace engine
