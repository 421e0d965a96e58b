/*
 * Computes points on the path of a thrown body directly, without simulating it, and moves the
 * preview's dots onto them.
 */
#include "game/round/trajectory_preview.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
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
  // tau counts physics steps, so h * tau is the time t and the last term is half g t², scaled by
  // the body's factors. With shift 3 and separation 3, dot 2 has tau 9 and t = 9h.
  return {from.x + shotForce.x * h * tau, from.y + shotForce.y * h * tau + tau * tau * h * h * 0.5f * g * (s + d + 0.5f * a)};
}

std::optional<glm::vec2> TrajectoryPreview::PlaceDots(const std::vector<engine::Ref<engine::GameObject>>& dots,
                                                      int count) const {
  std::optional<glm::vec2> last;
  // A count of zero or less runs no pass and gives no position.
  const int n = std::min(count, static_cast<int>(dots.size()));
  for (int k = 0; k < n; ++k) {
    engine::GameObject* dot = dots[static_cast<size_t>(k)];
    // A missing dot leaves a gap: the dots after it keep the places of their own k.
    if (!dot) continue;
    const glm::vec2 p = DotPosition(k);
    dot->transform()->SetPosition({p.x, p.y, dot->transform()->position().z});
    last = p;
  }
  return last;
}

}  // namespace game
