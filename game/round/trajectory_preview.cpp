#include "game/round/trajectory_preview.h"

#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace game {

glm::vec2 TrajectoryPreview::DotPosition(int k) const {
  const float tau = dotShift + dotSeparation * static_cast<float>(k);
  const float h = engine::Time::fixedDeltaTime();
  const float g = engine::PhysicsWorld::Current().gravity().y;
  const float s = body ? body->gravityScale() : 1;
  const float d = body ? body->drag() : 0;
  const float a = body ? body->angularDrag() : 0;
  return {from.x + shotForce.x * h * tau, from.y + shotForce.y * h * tau + tau * tau * h * h * 0.5f * g * (s + d + 0.5f * a)};
}

}  // namespace game
