#include "tools/parabola_tool/throw_trial.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "game/replay/replay_player.h"
#include "game/replay/session.h"
#include "game/round/game_controller.h"
#include "game/round/level_map.h"
#include "tools/parabola_tool/headless_world.h"
#include "tools/parabola_tool/round_progress.h"

namespace tool {
namespace {
constexpr float kPlayBottom = -10.5f;
constexpr float kPlaySide = 7.0f;
constexpr float kRestingSpeed = 0.05f;
constexpr int kFlightFrames = 30;  // a ball is not at rest before it has flown this long

double FramesToSeconds(int frames) { return frames / 60.0; }

// The area a ball can still matter in: the screen and a margin, and for a follow-the-ball map
// (MODE6) everything the camera can scroll to as well.
struct PlayArea {
  float left = -kPlaySide, right = kPlaySide, bottom = kPlayBottom;

  static PlayArea Of(const game::LevelMap* map) {
    PlayArea area;
    if (!map || map->gamemode != game::MODE::MODE6) return area;
    area.left += std::min(0.0f, map->cameraMin.x);
    area.right += std::max(0.0f, map->cameraMax.x);
    area.bottom += std::min(0.0f, map->cameraMin.y);
    return area;
  }
};

// The thrown ball is out of play: taken in, gone, off the play area, or lying still.
bool OutOfPlay(const engine::Ref<engine::GameObject>& ball, const PlayArea& area, int framesSinceRelease) {
  if (!ball || !ball->activeInHierarchy()) return true;
  const glm::vec3 at = ball->transform()->position();
  if (at.y < area.bottom || at.x < area.left || at.x > area.right) return true;
  const auto* body = ball->GetComponent<engine::Rigidbody2D>();
  return framesSinceRelease > kFlightFrames && body && glm::length(body->velocity()) < kRestingSpeed;
}

// The targets are those open when the ball was thrown; one reached meanwhile no longer counts.
float NearestTarget(const engine::Ref<engine::GameObject>& ball, const std::vector<engine::Ref<engine::GameObject>>& targets) {
  if (!ball || !ball->activeInHierarchy()) return 1e9f;
  const glm::vec2 at(ball->transform()->position());
  float nearest = 1e9f;
  for (const engine::Ref<engine::GameObject>& target : targets)
    if (target && target->activeInHierarchy())
      nearest = std::min(nearest, glm::distance(at, glm::vec2(target->transform()->position())));
  return nearest;
}

class Watch {
 public:
  Watch(game::Session& session, TrialResult& result) : session_(session), result_(result) {}

  void Frame() {
    session_.Frame();
    ++result_.simulatedFrames;
  }

  bool Over(const RoundProgress& progress) {
    result_.won = progress.Won();
    result_.lost = progress.Lost();
    return result_.won || result_.lost;
  }

  void AfterRelease(const RoundProgress& progress) {
    const engine::Ref<engine::GameObject> ball = session_.round()->currentBallObj;
    const std::vector<engine::Ref<engine::GameObject>> targets = progress.OpenTargets();
    const PlayArea area = PlayArea::Of(session_.round()->levelMap.get());
    int quiet = 0;
    const int atRelease = progress.Reached();
    int reached = atRelease;
    for (int frame = 1; frame <= ThrowTrial::kWatchFrames && quiet < ThrowTrial::kQuietFrames; ++frame) {
      Frame();
      result_.watchedFrames = frame;
      if (Over(progress)) break;
      const int now = progress.Reached();
      // On a timed map the clock runs on: the next ball goes as soon as this one has scored.
      if (progress.timed() && now > atRelease) break;
      quiet = now != reached ? 0 : OutOfPlay(ball, area, frame) ? quiet + 1 : 0;
      reached = now;
      if (frame % 2 == 0) result_.closest = std::min(result_.closest, NearestTarget(ball, targets));
    }
    result_.reached = progress.Reached();
    result_.switches = progress.SwitchesPressed();
  }

 private:
  game::Session& session_;
  TrialResult& result_;
};
}  // namespace

std::vector<game::ReplayStep> ThrowTrial::StepsOf(const ThrowVector& shot, int watchedFrames) {
  return {game::ReplayWait{FramesToSeconds(kReadyFrames)}, shot.AsReplayDrag(),
          game::ReplayWait{FramesToSeconds(watchedFrames)}};
}

TrialResult ThrowTrial::Run(const std::string& level, const std::vector<game::ReplayStep>& before,
                            const ThrowVector& shot) {
  TrialResult result;
  game::Session::Options options;
  options.seed = kSeed;
  HeadlessWorld headless;
  game::Session session(headless.world(), options);
  if (!session.ready() || !session.StartLevel(level) || !session.round()) return result;
  result.started = true;
  const RoundProgress progress(*session.round());
  game::Replay replay;
  replay.steps = before;
  replay.steps.push_back(game::ReplayWait{FramesToSeconds(kReadyFrames)});
  replay.steps.push_back(shot.AsReplayDrag());
  game::ReplayPlayer player(replay, level);
  Watch watch(session, result);
  while (!player.finished()) {
    if (!player.BeforeFrame(session.world())) return result;
    watch.Frame();
    if (watch.Over(progress)) {
      result.reached = progress.Reached();
      result.switches = progress.SwitchesPressed();
      return result;
    }
  }
  watch.AfterRelease(progress);
  return result;
}

}  // namespace tool
