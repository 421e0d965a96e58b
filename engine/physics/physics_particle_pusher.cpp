/*
 * Forwards a particle's push to the current world's physics and reports whether a body took it.
 */
#include "engine/physics/physics_particle_pusher.h"

#include "engine/physics/physics_world.h"

namespace engine {

bool PhysicsParticlePusher::PushAt(glm::vec2 point, float radius, glm::vec2 force, int layerMask) {
  return PhysicsWorld::Current().PushBodyAt(point, radius, force, layerMask) != nullptr;
}

}  // namespace engine
