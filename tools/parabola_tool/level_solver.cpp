#include "tools/parabola_tool/level_solver.h"

#include <algorithm>
#include <chrono>

#include "game/replay/session.h"
#include "game/round/game_controller.h"
#include "game/round/level_map.h"
#include "tools/parabola_tool/headless_world.h"
#include "tools/parabola_tool/task_pool.h"

namespace tool {
namespace {
// Ahead: the winner, then the most targets reached, then the most buttons pressed, then the
// closest approach.
bool Better(const TrialResult& a, const TrialResult& b) {
  if (a.won != b.won) return a.won;
  if (a.reached != b.reached) return a.reached > b.reached;
  if (a.switches != b.switches) return a.switches > b.switches;
  return a.closest < b.closest;
}

// After the winning throw, the replay lets the win settle on screen.
constexpr int kAfterWinFrames = 60;

int BallsOffered(const std::string& level) {
  HeadlessWorld headless;
  game::Session session(headless.world(), game::Session::Options{});
  if (!session.ready() || !session.StartLevel(level) || !session.round() || !session.round()->levelMap) return 0;
  return session.round()->levelMap->numberOfBall;
}
}  // namespace

std::vector<ThrowVector> SearchGrid::Coarse() const {
  std::vector<ThrowVector> shots;
  for (float angle = firstAngle; angle <= lastAngle + 1e-3f; angle += angleStep)
    for (float strength = firstStrength; strength <= lastStrength + 1e-3f; strength += strengthStep)
      shots.push_back({angle, strength});
  return shots;
}

std::vector<ThrowVector> SearchGrid::Around(const ThrowVector& centre, float scale) const {
  std::vector<ThrowVector> shots;
  for (int da = -1; da <= 1; ++da)
    for (int ds = -1; ds <= 1; ++ds) {
      if (da == 0 && ds == 0) continue;
      const float strength = centre.strength + ds * strengthStep * scale;
      if (strength <= 0 || strength > 1) continue;
      shots.push_back({centre.angleDegrees + da * angleStep * scale, strength});
    }
  return shots;
}

SolveResult LevelSolver::Solve() {
  const auto began = std::chrono::steady_clock::now();
  SolveResult out;
  out.level = level_;
  out.balls = BallsOffered(level_);
  out.started = out.balls > 0;
  std::vector<game::ReplayStep> chosen;
  Headway headway;
  for (int ball = 0; ball < out.balls && !out.solved; ++ball) {
    const std::optional<Tried> best = SearchBall(chosen, headway, out);
    if (!best) break;
    const int watched = best->result.won ? best->result.watchedFrames + kAfterWinFrames : best->result.watchedFrames;
    for (const game::ReplayStep& step : ThrowTrial::StepsOf(best->shot, watched)) chosen.push_back(step);
    headway = {best->result.reached, best->result.switches};
    out.ballsUsed = ball + 1;
    out.solved = best->result.won;
  }
  if (out.solved) {
    out.replay.seed = ThrowTrial::kSeed;
    out.replay.startLevel = level_;
    out.replay.steps = chosen;
  }
  out.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return out;
}

bool LevelSolver::GetsFurther(const TrialResult& result, Headway headway) {
  if (result.won || result.reached > headway.reached) return true;
  return result.reached == headway.reached && result.switches > headway.switches;
}

std::optional<LevelSolver::Tried> LevelSolver::SearchBall(const std::vector<game::ReplayStep>& before, Headway headway,
                                                          SolveResult& out) {
  std::vector<Tried> tried = TryAll(grid_.Coarse(), before, headway.reached, out);
  if (tried.empty()) return std::nullopt;
  std::stable_sort(tried.begin(), tried.end(), [](const Tried& a, const Tried& b) { return Better(a.result, b.result); });
  if (!GetsFurther(tried.front().result, headway)) tried = Refine(std::move(tried), before, headway, out);
  const Tried& best = tried.front();
  if (!GetsFurther(best.result, headway)) return std::nullopt;
  return best;
}

std::vector<LevelSolver::Tried> LevelSolver::TryAll(const std::vector<ThrowVector>& shots,
                                                    const std::vector<game::ReplayStep>& before, int reachedBefore,
                                                    SolveResult& out) {
  std::vector<TrialResult> results(shots.size());
  std::vector<TaskPool::Task> trials;
  for (size_t i = 0; i < shots.size(); ++i)
    trials.push_back([&, i] { results[i] = ThrowTrial::Run(level_, before, shots[i]); });
  if (pool_) pool_->Run(trials);  // a trial that threw stays not started
  else
    for (const TaskPool::Task& trial : trials) trial();
  std::vector<Tried> tried;
  for (size_t i = 0; i < shots.size(); ++i) {
    const ThrowVector& shot = shots[i];
    const TrialResult& result = results[i];
    if (!result.started) continue;
    ++out.triedThrows;
    if (result.reached > reachedBefore || result.won) ++out.scoringThrows;
    out.simulatedSeconds += result.simulatedFrames / 60.0;
    tried.push_back({shot, result});
  }
  return tried;
}

// Sorted best first; returns the same, with the refined throws merged in.
std::vector<LevelSolver::Tried> LevelSolver::Refine(std::vector<Tried> tried,
                                                    const std::vector<game::ReplayStep>& before, Headway headway,
                                                    SolveResult& out) {
  float scale = 0.5f;
  for (int round = 0; round < grid_.refineRounds; ++round, scale *= 0.5f) {
    std::vector<ThrowVector> around;
    const size_t centres = std::min(tried.size(), static_cast<size_t>(grid_.refineAround));
    for (size_t i = 0; i < centres; ++i)
      for (const ThrowVector& shot : grid_.Around(tried[i].shot, scale)) around.push_back(shot);
    std::vector<Tried> more = TryAll(around, before, headway.reached, out);
    tried.insert(tried.end(), more.begin(), more.end());
    std::stable_sort(tried.begin(), tried.end(), [](const Tried& a, const Tried& b) { return Better(a.result, b.result); });
    if (GetsFurther(tried.front().result, headway)) break;
  }
  return tried;
}

}  // namespace tool
