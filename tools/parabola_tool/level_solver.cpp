/*
 * Searches for throws that win a level by playing trials, one ball at a time. For each ball it
 * tries many throws on top of the steps already chosen, keeps the best one that gets further and
 * never goes back on it. Ordinary maps search a grid of angles and strengths and refine around the
 * best throws; timed maps try aimed throws in batches. Trials may run on a pool, and their counts
 * add up over all balls in the result. The chosen steps become a replay when the level is won.
 */
#include "tools/parabola_tool/level_solver.h"

#include <algorithm>
#include <chrono>

#include "game/replay/session.h"
#include "game/round/game_controller.h"
#include "game/round/level_map.h"
#include "tools/parabola_tool/headless_world.h"
#include "tools/parabola_tool/round_progress.h"
#include "tools/parabola_tool/task_pool.h"
#include "tools/parabola_tool/timed_aim.h"

namespace tool {
namespace {
// Ahead: the winner, then the most targets reached, then the most buttons pressed, then the
// closest approach.
bool Better(const TrialResult& a, const TrialResult& b) {
  // Each figure decides only when the ones before it are equal. Equal results are ahead of
  // neither, as the sorting below requires.
  if (a.won != b.won) return a.won;
  if (a.reached != b.reached) return a.reached > b.reached;
  if (a.switches != b.switches) return a.switches > b.switches;
  return a.closest < b.closest;
}

// After the winning throw, the replay lets the win settle on screen.
constexpr int kAfterWinFrames = 60;

// A timed round is won a second after its last target.
constexpr int kAfterTimedWinFrames = 120;
// A timed map hands out balls for as long as its clock runs; the search gives up after this many
// per target.
constexpr int kTimedBallsPerTarget = 3;
// Aimed throws tried together for one ball of a timed map.
constexpr size_t kTimedBatch = 32;

struct Offer {
  int balls = 0;
  bool timed = false;
};

// Starts the level once in a world of its own just to read its map. An offer of 0 balls means the
// level did not start, and Solve reports it so.
Offer BallsOffered(const std::string& level) {
  HeadlessWorld headless;
  game::Session session(headless.world(), game::Session::Options{});
  if (!session.ready() || !session.StartLevel(level) || !session.round() || !session.round()->levelMap) return {};
  const game::LevelMap& map = *session.round()->levelMap;
  if (map.gamemode == game::MODE::MODE4 || map.gamemode == game::MODE::MODE5)
    return {RoundProgress(*session.round()).goal() * kTimedBallsPerTarget, true};
  return {map.numberOfBall, false};
}
}  // namespace

std::vector<ThrowVector> SearchGrid::Coarse() const {
  std::vector<ThrowVector> shots;
  // The allowance keeps the last angle and strength in the grid when repeated float steps land
  // slightly above them.
  for (float angle = firstAngle; angle <= lastAngle + 1e-3f; angle += angleStep)
    for (float strength = firstStrength; strength <= lastStrength + 1e-3f; strength += strengthStep)
      shots.push_back({angle, strength});
  return shots;
}

// Up to eight neighbours of a throw, at `scale` times the grid's steps. The centre is skipped
// because it has been tried already, and strengths outside (0, 1] are dropped; angles are not
// limited to the grid's range.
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
  const Offer offer = BallsOffered(level_);
  out.balls = offer.balls;
  // Must be set before the first SearchBall, which picks its way of searching by it.
  timed_ = offer.timed;
  out.started = out.balls > 0;
  std::vector<game::ReplayStep> chosen;
  Headway headway;
  for (int ball = 0; ball < out.balls && !out.solved; ++ball) {
    const std::optional<Tried> best = SearchBall(chosen, headway, out);
    // No throw improves on the steps so far, so further balls are not tried and the level stays
    // unsolved.
    if (!best) break;
    const int afterWin = timed_ ? kAfterTimedWinFrames : kAfterWinFrames;
    const int watched = best->result.won ? best->result.watchedFrames + afterWin : best->result.watchedFrames;
    // The wait goes before the throw, as it did in the trial; without it the replay would throw at
    // another moment. Frames are 1/60 s, so 90 frames become 1.5 s.
    if (best->waitFrames > 0) chosen.push_back(game::ReplayWait{best->waitFrames / 60.0});
    for (const game::ReplayStep& step : ThrowTrial::StepsOf(best->shot, watched)) chosen.push_back(step);
    // The next ball has to beat what this one reached, not the state at the start.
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

// Targets come before buttons: with 2 targets and 1 button so far, 2 and 2 is further, but 1 and 3
// is not. A closer approach alone does not count; it just ranks throws for refining.
bool LevelSolver::GetsFurther(const TrialResult& result, Headway headway) {
  if (result.won || result.reached > headway.reached) return true;
  return result.reached == headway.reached && result.switches > headway.switches;
}

std::optional<LevelSolver::Tried> LevelSolver::SearchBall(const std::vector<game::ReplayStep>& before, Headway headway,
                                                          SolveResult& out) {
  if (timed_) return SearchTimedBall(before, headway, out);
  std::vector<Tried> tried = TryAll(grid_.Coarse(), before, headway.reached, out);
  if (tried.empty()) return std::nullopt;
  std::stable_sort(tried.begin(), tried.end(), [](const Tried& a, const Tried& b) { return Better(a.result, b.result); });
  // The list is sorted by the same figures in the same order, so if the first throw gets no
  // further, none does. Refining is spent on that case alone.
  if (!GetsFurther(tried.front().result, headway)) tried = Refine(std::move(tried), before, headway, out);
  const Tried& best = tried.front();
  if (!GetsFurther(best.result, headway)) return std::nullopt;
  return best;
}

std::optional<LevelSolver::Tried> LevelSolver::SearchTimedBall(const std::vector<game::ReplayStep>& before,
                                                               Headway headway, SolveResult& out) {
  // The plan is made anew for each ball, from the state that the earlier steps lead to.
  const AimPlan plan = TimedAim::Ranked(level_, before);
  std::vector<game::ReplayStep> waited = before;
  if (plan.waitFrames > 0) waited.push_back(game::ReplayWait{plan.waitFrames / 60.0});
  const std::vector<ThrowVector>& aimed = plan.shots;
  // 80 aimed throws make batches of 32, 32 and 16. The first batch with a throw that gets further
  // ends the search, so later ones cost nothing.
  for (size_t first = 0; first < aimed.size(); first += kTimedBatch) {
    const auto from = aimed.begin() + static_cast<std::ptrdiff_t>(first);
    const auto to = aimed.begin() + static_cast<std::ptrdiff_t>(std::min(aimed.size(), first + kTimedBatch));
    std::vector<Tried> tried = TryAll({from, to}, waited, headway.reached, out);
    auto best = std::min_element(tried.begin(), tried.end(),
                                 [](const Tried& a, const Tried& b) { return Better(a.result, b.result); });
    // `best` is the end when no trial in the batch started, so that is checked before it is read.
    if (best == tried.end() || !GetsFurther(best->result, headway)) continue;
    // The trials ran with the wait among their earlier steps; it is recorded here so that Solve
    // can add it to the replay.
    best->waitFrames = plan.waitFrames;
    return *best;
  }
  return std::nullopt;
}

std::vector<LevelSolver::Tried> LevelSolver::TryAll(const std::vector<ThrowVector>& shots,
                                                    const std::vector<game::ReplayStep>& before, int reachedBefore,
                                                    SolveResult& out) {
  // One slot per throw, sized beforehand: each trial writes its own, so trials running together
  // need no lock and the results keep the order of the throws however they finish.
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
    // A trial that did not start says nothing about the throw, so it is left out of the counts and
    // the ranking.
    if (!result.started) continue;
    ++out.triedThrows;
    // Pressing a button without reaching a new target counts as getting further, but not as
    // scoring.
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
  // Steps shrink to a half, a quarter and so on of the grid's, closing in on the centres.
  float scale = 0.5f;
  for (int round = 0; round < grid_.refineRounds; ++round, scale *= 0.5f) {
    std::vector<ThrowVector> around;
    // Centres are taken from the merged, re-sorted list, so a refined throw that came closer can
    // be a centre in the next round.
    const size_t centres = std::min(tried.size(), static_cast<size_t>(grid_.refineAround));
    for (size_t i = 0; i < centres; ++i)
      for (const ThrowVector& shot : grid_.Around(tried[i].shot, scale)) around.push_back(shot);
    std::vector<Tried> more = TryAll(around, before, headway.reached, out);
    tried.insert(tried.end(), more.begin(), more.end());
    std::stable_sort(tried.begin(), tried.end(), [](const Tried& a, const Tried& b) { return Better(a.result, b.result); });
    // One throw that gets further is enough; the remaining, finer rounds are skipped.
    if (GetsFurther(tried.front().result, headway)) break;
  }
  return tried;
}

}  // namespace tool
