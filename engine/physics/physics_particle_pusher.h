#pragma once
// Lets particle effects push bodies: each particle that meets a dynamic body of the current
// world's physics gives it a force and is spent. Install once with ParticleSystem::SetPusher.
#include "engine/render/particle_pusher.h"

namespace engine {

class PhysicsParticlePusher final : public ParticlePusher {
 public:
  bool PushAt(glm::vec2 point, float radius, glm::vec2 force, int layerMask) override;
};

}  // namespace engine
