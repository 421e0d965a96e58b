/*
 * Runs the solver end to end on small fixture levels and checks both its figures and the replay it
 * hands back. The first four tests solve one level each, and where the level is won the replay is
 * played again in a fresh world, so a win has to hold outside the search. The later tests compare
 * a threaded search with a serial one and ask for a level that is not there.
 */
#include "tools/parabola_tool/level_solver.h"

#include <gtest/gtest.h>

#include "game/progress/pref_info1.h"
#include "game/replay/session.h"
#include "tools/parabola_tool/headless_world.h"
#include "tools/parabola_tool/task_pool.h"
#include "tools/parabola_tool/test_fixture_content.h"

namespace tool {
namespace {

// A grid coarse enough for tests: every 15 degrees of the upper half, five strengths.
SearchGrid SmallGrid() {
  // lastStrength keeps its default of 1.0, so the strengths are 0.4, 0.55, 0.7, 0.85 and 1.0,
  // against nine angles from 30 to 150.
  SearchGrid grid;
  grid.firstAngle = 30;
  grid.lastAngle = 150;
  grid.angleStep = 15;
  grid.firstStrength = 0.4f;
  grid.strengthStep = 0.15f;
  grid.refineRounds = 1;
  return grid;
}

// The win is read from the progress record after the replay has played, not from the solver's own
// result. `level` must be the number in replay.startLevel, and a replay that fails to start or
// play counts as no win.
bool ReplayWins(const game::Replay& replay, int level) {
  HeadlessWorld headless;
  game::Session session(headless.world(), game::Session::ForReplay(replay));
  std::string error;
  if (!session.StartLevel(replay.startLevel) || !session.Play(replay, "solved", error)) return false;
  return game::PrefInfo1::Instance->GetStateLevel(level) == game::PrefInfo1::kLevelWon;
}

class LevelSolverTest : public ::testing::Test {
 protected:
  testing::FixtureContent content;
};

TEST_F(LevelSolverTest, OneCupIsWonWithOneBallAndTheReplayWinsAgain) {
  const SolveResult result = LevelSolver("Normal/Level 1", SmallGrid()).Solve();
  ASSERT_TRUE(result.solved);
  EXPECT_EQ(result.ballsUsed, 1);
  EXPECT_EQ(result.balls, 3);
  EXPECT_GT(result.scoringThrows, 0);
  EXPECT_LT(result.scoringThrows, result.triedThrows);
  EXPECT_EQ(result.replay.startLevel, "Normal/Level 1");
  EXPECT_TRUE(ReplayWins(result.replay, 1));
}

TEST_F(LevelSolverTest, TwoCupsTakeTwoBallsInSequence) {
  const SolveResult result = LevelSolver("Normal/Level 2", SmallGrid()).Solve();
  ASSERT_TRUE(result.solved);
  EXPECT_EQ(result.ballsUsed, 2);
  EXPECT_TRUE(ReplayWins(result.replay, 2));
}

TEST_F(LevelSolverTest, UnreachableCupIsNotSolvedAndNoThrowScores) {
  const SolveResult result = LevelSolver("Normal/Level 3", SmallGrid()).Solve();
  EXPECT_TRUE(result.started);
  EXPECT_FALSE(result.solved);
  EXPECT_EQ(result.scoringThrows, 0);
  EXPECT_GT(result.triedThrows, SmallGrid().Coarse().size()) << "the search refines when the grid misses";
  EXPECT_TRUE(result.replay.steps.empty());
}

TEST_F(LevelSolverTest, ABallThatOnlyPressesTheGatesButtonIsKeptAsHeadway) {
  const SolveResult result = LevelSolver("Normal/Level 5", SmallGrid()).Solve();
  ASSERT_TRUE(result.solved) << "no throw reaches the shut cup, so the first must open the gate";
  EXPECT_EQ(result.ballsUsed, 2);
  EXPECT_TRUE(ReplayWins(result.replay, 5));
}

// Each throw plays in a world of its own, so spreading them over threads changes nothing found.
TEST_F(LevelSolverTest, ThrowsPlayedOnThreadsFindTheSameAsOneAfterAnother) {
  // Declared before the solvers because they keep only a raw pointer to it.
  TaskPool pool(4);
  // Level 2 needs two balls in sequence and Level 3 is never won, so both the chained search and
  // the refining are compared.
  for (const char* level : {"Normal/Level 2", "Normal/Level 3"}) {
    const SolveResult alone = LevelSolver(level, SmallGrid()).Solve();
    const SolveResult threaded = LevelSolver(level, SmallGrid(), &pool).Solve();
    EXPECT_EQ(threaded.solved, alone.solved) << level;
    EXPECT_EQ(threaded.triedThrows, alone.triedThrows) << level;
    EXPECT_EQ(threaded.scoringThrows, alone.scoringThrows) << level;
    // Compared without a tolerance, so the total must not depend on which thread finishes first.
    EXPECT_EQ(threaded.simulatedSeconds, alone.simulatedSeconds) << level;
    EXPECT_EQ(threaded.replay.ToJson(), alone.replay.ToJson()) << level;
  }
}

// `started` tells this case apart from a level that loads but cannot be won, as in the Level 3
// test.
TEST_F(LevelSolverTest, MissingLevelDoesNotStart) {
  const SolveResult result = LevelSolver("Normal/Level 9", SmallGrid()).Solve();
  EXPECT_FALSE(result.started);
  EXPECT_EQ(result.triedThrows, 0);
}

}  // namespace
}  // namespace tool
