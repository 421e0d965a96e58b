/*
 * Ranks candidate throws for the next ball by simulating their flight with a formula instead of
 * playing each one. Ranked replays the earlier throws in a fresh session, waits for a target if
 * none stands, then reads targets, walls and launch values from that frozen moment. Miss scores
 * each angle and strength on a fixed grid against them, and the lowest scores come first. The
 * session must not advance between reading that state and scoring, or the scores would mix two
 * moments.
 */
#include "tools/parabola_tool/timed_aim.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/replay/replay_player.h"
#include "game/replay/session.h"
#include "game/round/ball.h"
#include "game/round/game_controller.h"
#include "game/round/level_map.h"
#include "game/targets/glass_controller.h"
#include "tools/parabola_tool/headless_world.h"
#include "tools/parabola_tool/round_progress.h"
#include "tools/parabola_tool/throw_trial.h"

namespace tool {
namespace {
constexpr float kStepSeconds = 1.0f / 30;
// 120 steps of 1/30 s follow a flight for 4 seconds.
constexpr int kFlightSteps = 120;
constexpr float kCupAimAbove = 0.2f;
constexpr float kGlassMiddle = 0.25f;
constexpr float kSteepness = 0.8f;
constexpr float kSideways = 0.5f;
constexpr float kBallRadius = 0.2f;
constexpr size_t kMostShots = 1500;

// Reads the launch values from the ball in play. Without a ball, or without the component
// concerned, the defaults of BallLaunch stay in force.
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
constexpr std::array<glm::vec2, 5> kAround{{{0, 0}, {kBallRadius, 0}, {-kBallRadius, 0}, {0, kBallRadius}, {0, -kBallRadius}}};

// The fixed colliders of the level's copy: what stops a ball in flight.
std::vector<const engine::Collider2D*> Walls(const engine::GameObject& content) {
  std::vector<const engine::Collider2D*> walls;
  for (const engine::Collider2D* collider : content.GetComponentsInChildren<engine::Collider2D>())
    if (!collider->isTrigger() && !collider->attachedRigidbody()) walls.push_back(collider);
  return walls;
}
// A scored cup turns its trigger off while it vanishes; a broken glass lies in pieces.
bool StillOpen(const engine::GameObject& target) {
  // A glass is judged by its break flag alone. Anything else is open unless it has a box collider
  // that is switched off; having none counts as open.
  if (const auto* glass = target.GetComponent<game::GlassController>()) return !glass->isBreak;
  const auto* trigger = target.GetComponent<engine::BoxCollider2D>();
  return !trigger || trigger->enabled();
}
}  // namespace

std::vector<AimTarget> TimedAim::StandingTargets(const game::GameController& round, bool cups) {
  std::vector<AimTarget> targets;
  for (const engine::Ref<engine::GameObject>& target : RoundProgress(round).OpenTargets()) {
    if (!StillOpen(*target)) continue;
    // Into a cup's opening from above; against a glass at its middle.
    const glm::vec2 at(target->transform()->position());
    // Raises the aim point above the target's origin: at y = 1 a cup is aimed at 1.2 and a glass
    // at 1.25.
    targets.push_back({at + glm::vec2(0, cups ? kCupAimAbove : kGlassMiddle), cups});
  }
  return targets;
}

// Returns the smallest distance over the sampled points, or 1e9 when no sample before a wall comes
// at a suitable angle, which sorts such throws last.
float TimedAim::Miss(const ThrowVector& shot, const BallLaunch& launch, const std::vector<AimTarget>& targets,
                     const Blocked& blocked) {
  const float radians = shot.angleDegrees * 3.14159265358979f / 180.0f;
  const glm::vec2 velocity = glm::vec2(std::cos(radians), std::sin(radians)) * (shot.strength * launch.speedPerStrength);
  float nearest = 1e9f;
  for (int step = 1; step <= kFlightSteps; ++step) {
    const float t = step * kStepSeconds;
    const glm::vec2 at = launch.from + velocity * t + glm::vec2(0, -0.5f * launch.gravity * t * t);
    // Downward speed, negative while the ball still rises. With a sideways speed of 5, a cup needs
    // a fall above 4; with a fall of 6, a glass needs a sideways speed above 3.
    const float fall = launch.gravity * t - velocity.y;
    // A ball drops cleanly into a cup when it comes down steeply, a flat one meets the rim; a
    // glass is pushed off its shelf from the side, pressed onto it from above.
    const bool steep = fall > kSteepness * std::abs(velocity.x);
    const bool sideways = std::abs(velocity.x) > kSideways * std::abs(fall);
    // Tested before the distances, so a point inside a wall never counts as a near pass.
    if (blocked(at)) break;
    for (const AimTarget& target : targets) {
      if (target.fromAbove ? !steep : !sideways) continue;
      nearest = std::min(nearest, glm::distance(at, target.at));
    }
  }
  return nearest;
}

AimPlan TimedAim::Ranked(const std::string& level, const std::vector<game::ReplayStep>& before) {
  game::Session::Options options;
  // The same seed as the trials, so the targets read here are those a trial of the same throws
  // will meet.
  options.seed = ThrowTrial::kSeed;
  // Declared before the session that runs in its world, so it is destroyed after it.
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
  std::vector<AimTarget> targets = StandingTargets(round, cups);
  // Leaves waitFrames at 0 when a target already stands; otherwise it counts the frames stepped,
  // up to 240. The caller needs that number to throw at the same moment.
  for (; targets.empty() && plan.waitFrames < kMostWaitFrames; ++plan.waitFrames) {
    session.Frame();
    targets = StandingTargets(round, cups);
  }
  if (targets.empty()) return {};
  const std::vector<const engine::Collider2D*> walls =
      round.levelMap->content ? Walls(*round.levelMap->content) : std::vector<const engine::Collider2D*>{};
  // The ball meets a wall with its edge: its centre and four points around it are checked.
  const Blocked blocked = [&walls](glm::vec2 at) {
    return std::any_of(walls.begin(), walls.end(), [at](const engine::Collider2D* wall) {
      return std::any_of(kAround.begin(), kAround.end(), [&](glm::vec2 d) { return wall->OverlapPoint(at + d); });
    });
  };
  if (targets.empty()) return {};
  const BallLaunch launch = LaunchOf(round);
  std::vector<std::pair<float, ThrowVector>> scored;
  // 161 angles by 33 strengths make 5313 throws. The small margin on the strength limit keeps full
  // strength in despite rounding in the repeated additions.
  for (float angle = -30; angle <= 210; angle += 1.5f)
    for (float strength = 0.2f; strength <= 1.0f + 1e-3f; strength += 0.025f) {
      const ThrowVector shot{angle, strength};
      scored.emplace_back(Miss(shot, launch, targets, blocked), shot);
    }
  // Compares the miss alone, and being stable keeps equal misses in grid order, so the ranking is
  // repeatable.
  std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [miss, shot] : scored) {
    if (plan.shots.size() >= kMostShots) break;
    plan.shots.push_back(shot);
  }
  return plan;
}

}  // namespace tool
