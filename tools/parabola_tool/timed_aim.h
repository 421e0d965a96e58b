#pragma once
// Aims the next ball of a timed map. Its targets keep appearing at spawn points picked at random,
// but with the fixed seed the same throws bring the same targets: the round is played up to the
// next throw, the targets standing then are read, and throws are ranked by how near the ball's
// free flight passes them (into a cup from above, against a glass from any side). The solver
// then plays the best few for real.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/replay/replay.h"
#include "tools/parabola_tool/throw_vector.h"

namespace game {
class GameController;
}

namespace tool {

struct AimTarget {
  glm::vec2 at{0};         // where the ball should pass
  bool fromAbove = false;  // a cup takes a ball falling into its opening
};

struct BallLaunch {
  glm::vec2 from{0};
  float speedPerStrength = 17;  // launch speed of a full-strength throw
  float gravity = 9.81f;
};

struct AimPlan {
  std::vector<ThrowVector> shots;  // nearest pass first; empty when no target came up
  int waitFrames = 0;              // frames to wait, after the ball is ready, for a target to come up
};

class TimedAim {
 public:
  // Waits at most this long for a target when none stands at the throw.
  static constexpr int kMostWaitFrames = 240;

  // Throws over the whole range, finely spaced and kept distinct.
  static AimPlan Ranked(const std::string& level, const std::vector<game::ReplayStep>& before);
  // How near a throw's flight comes to the nearest target (no drag); the flight ends where
  // `blocked` says a point is inside a wall, shelf or the ground.
  using Blocked = std::function<bool(glm::vec2)>;
  static float Miss(const ThrowVector& shot, const BallLaunch& launch, const std::vector<AimTarget>& targets,
                    const Blocked& blocked);

 private:
  // The targets in play that a ball can still reach: not scored, not broken.
  static std::vector<AimTarget> StandingTargets(const game::GameController& round, bool cups);
};

}  // namespace tool
