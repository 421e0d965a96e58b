#pragma once
// Searches throws that win a level: for each ball in turn, a coarse grid of launch angles and
// strengths, refined around the throws that came closest when none of the grid scores; the
// throw that reaches the most targets (or, reaching no more, presses the most door buttons) is
// kept and the next ball is searched after it, until the goal is met or the balls run out. Every throw is played in the real round (ThrowTrial).
#include <optional>
#include <string>
#include <vector>

#include "game/replay/replay.h"
#include "tools/parabola_tool/solve_result.h"
#include "tools/parabola_tool/throw_trial.h"
#include "tools/parabola_tool/throw_vector.h"

namespace tool {

struct SearchGrid {
  float firstAngle = -30, lastAngle = 210, angleStep = 6;
  float firstStrength = 0.2f, lastStrength = 1.0f, strengthStep = 0.1f;
  int refineRounds = 3;  // each halves the steps around the closest throws
  int refineAround = 3;  // closest throws refined per round

  std::vector<ThrowVector> Coarse() const;
  // The eight neighbours of `centre` at `scale` times the coarse steps.
  std::vector<ThrowVector> Around(const ThrowVector& centre, float scale) const;
};


class TaskPool;

class LevelSolver {
 public:
  // With a pool, the throws of each search step are played on its threads, each in a world of
  // its own; without one, one after another on the calling thread. The result is the same.
  explicit LevelSolver(std::string level, SearchGrid grid = {}, TaskPool* pool = nullptr)
      : level_(std::move(level)), grid_(grid), pool_(pool) {}

  SolveResult Solve();

 private:
  // How far the chosen throws have got: targets reached, then door buttons pressed.
  struct Headway {
    int reached = 0;
    int switches = 0;
  };
  struct Tried {
    ThrowVector shot;
    TrialResult result;
    int waitFrames = 0;  // before the throw, after the ball is ready (timed maps wait for a target)
  };
  // The best throw for the next ball after `before`, which got as far as `headway`; none when
  // no throw gets further.
  std::optional<Tried> SearchBall(const std::vector<game::ReplayStep>& before, Headway headway, SolveResult& out);
  // Timed maps: the throws aimed at the targets standing when the ball is thrown, a few at a time.
  std::optional<Tried> SearchTimedBall(const std::vector<game::ReplayStep>& before, Headway headway, SolveResult& out);
  static bool GetsFurther(const TrialResult& result, Headway headway);
  std::vector<Tried> TryAll(const std::vector<ThrowVector>& shots, const std::vector<game::ReplayStep>& before,
                            int reachedBefore, SolveResult& out);
  std::vector<Tried> Refine(std::vector<Tried> tried, const std::vector<game::ReplayStep>& before, Headway headway,
                            SolveResult& out);

  std::string level_;
  SearchGrid grid_;
  TaskPool* pool_;
  bool timed_ = false;
};

}  // namespace tool
