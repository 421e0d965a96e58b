#include "tools/parabola_tool/timed_aim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody2d.h"
#include "game/replay/replay_player.h"
#include "game/replay/session.h"
#include "game/round/ball.h"
#include "game/round/game_controller.h"
#include "game/round/level_map.h"
#include "tools/parabola_tool/headless_world.h"
#include "tools/parabola_tool/round_progress.h"
#include "tools/parabola_tool/throw_trial.h"

namespace tool {
namespace {
constexpr float kStepSeconds = 1.0f / 30;
constexpr int kFlightSteps = 120;
constexpr float kCupAimAbove = 0.2f;
constexpr float kSteepness = 0.8f;
constexpr size_t kDistinctShots = 96;

BallLaunch LaunchOf(const game::GameController& round) {
  BallLaunch launch;
  launch.from = round.ballPosition;
  if (const engine::GameObject* ball = round.currentBallObj) {
    if (const auto* thrown = ball->GetComponent<game::Ball>())
      launch.speedPerStrength = game::Ball::kMaxPull * thrown->shootingPowerX;
    if (const auto* body = ball->GetComponent<engine::Rigidbody2D>()) launch.gravity = 9.81f * body->gravityScale();
  }
  return launch;
}
bool Inside(glm::vec2 at, glm::vec2 low, glm::vec2 high) {
  return at.x >= low.x && at.x <= high.x && at.y >= low.y && at.y <= high.y;
}
}  // namespace

// The shelves of the timed templates are 1.4 wide; a cup's origin stands 0.57 above its shelf,
// a glass's at about the shelf's top.
AimTarget AimTarget::Cup(glm::vec2 trigger) {
  return {trigger + glm::vec2(0, kCupAimAbove), true, trigger + glm::vec2(-0.8f, -0.8f), trigger + glm::vec2(0.8f, -0.35f)};
}

AimTarget AimTarget::Glass(glm::vec2 origin) {
  return {origin + glm::vec2(0, 0.25f), false, origin + glm::vec2(-0.8f, -0.4f), origin + glm::vec2(0.8f, 0)};
}

float TimedAim::Miss(const ThrowVector& shot, const BallLaunch& launch, const std::vector<AimTarget>& targets) {
  const float radians = shot.angleDegrees * 3.14159265358979f / 180.0f;
  const glm::vec2 velocity = glm::vec2(std::cos(radians), std::sin(radians)) * (shot.strength * launch.speedPerStrength);
  float nearest = 1e9f;
  for (int step = 1; step <= kFlightSteps; ++step) {
    const float t = step * kStepSeconds;
    const glm::vec2 at = launch.from + velocity * t + glm::vec2(0, -0.5f * launch.gravity * t * t);
    const float fall = launch.gravity * t - velocity.y;
    // A ball drops cleanly into a cup when it comes down steeply; a flat one meets the rim.
    const bool steep = fall > kSteepness * std::abs(velocity.x);
    for (const AimTarget& target : targets) {
      if (Inside(at, target.shelfMin, target.shelfMax)) return nearest;
      if (target.fromAbove && !steep) continue;
      nearest = std::min(nearest, glm::distance(at, target.at));
    }
  }
  return nearest;
}

AimPlan TimedAim::Ranked(const std::string& level, const std::vector<game::ReplayStep>& before) {
  game::Session::Options options;
  options.seed = ThrowTrial::kSeed;
  HeadlessWorld headless;
  game::Session session(headless.world(), options);
  if (!session.ready() || !session.StartLevel(level) || !session.round()) return {};
  game::Replay replay;
  replay.steps = before;
  replay.steps.push_back(game::ReplayWait{ThrowTrial::kReadyFrames / 60.0});
  game::ReplayPlayer player(replay, level);
  while (!player.finished())
    if (player.BeforeFrame(session.world())) session.Frame();
    else return {};
  const game::GameController& round = *session.round();
  const bool cups = round.levelMap && round.levelMap->gamemode == game::MODE::MODE4;
  AimPlan plan;
  std::vector<engine::Ref<engine::GameObject>> standing = RoundProgress(round).OpenTargets();
  for (; standing.empty() && plan.waitFrames < kMostWaitFrames; ++plan.waitFrames) {
    session.Frame();
    standing = RoundProgress(round).OpenTargets();
  }
  std::vector<AimTarget> targets;
  for (const engine::Ref<engine::GameObject>& target : standing) {
    const glm::vec2 at(target->transform()->position());
    targets.push_back(cups ? AimTarget::Cup(at) : AimTarget::Glass(at));
  }
  if (targets.empty()) return {};
  const BallLaunch launch = LaunchOf(round);
  std::vector<std::pair<float, ThrowVector>> scored;
  for (float angle = -30; angle <= 210; angle += 1.5f)
    for (float strength = 0.2f; strength <= 1.0f + 1e-3f; strength += 0.025f) {
      const ThrowVector shot{angle, strength};
      scored.emplace_back(Miss(shot, launch, targets), shot);
    }
  std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Near neighbours fly the same way: keep throws that differ enough to be worth a trial each.
  for (const auto& [miss, shot] : scored) {
    if (plan.shots.size() >= kDistinctShots) break;
    const bool distinct = std::none_of(plan.shots.begin(), plan.shots.end(), [&](const ThrowVector& kept) {
      return std::abs(kept.angleDegrees - shot.angleDegrees) < 3 && std::abs(kept.strength - shot.strength) < 0.05f;
    });
    if (distinct) plan.shots.push_back(shot);
  }
  return plan;
}

}  // namespace tool
