/*
 * Covers the parts of the solve command that need no level to be played: refused arguments, replay
 * file names, and a result's trip through its JSON line and its text line.
 */
#include "tools/parabola_tool/solve_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tools/parabola_tool/solve_result.h"

namespace tool {
namespace {

// Gives back the exit status and the error text; normal output is dropped.
int RunSolve(const std::vector<std::string>& args, std::string& err) {
  std::ostringstream out, errors;
  const int status = SolveCommand::Run(args, out, errors);
  err = errors.str();
  return status;
}

TEST(SolveCommandTest, RefusesWhatItCannotSolveBeforeStartingAnyWorker) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // Where a bad option is tested, a valid level stands before it, so the refusal can only come
  // from the option.
  const Case cases[] = {
      {{}, "usage"},
      {{"Normal/Level 1", "--jobs", "0"}, "--jobs takes a whole number of at least 1"},
      {{"Normal/Level 1", "--fast"}, "unknown option '--fast'"},
      {{"Endless/Level 1"}, "not a level with a goal"},
      {{"../Level 1"}, "not a level with a goal"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_EQ(RunSolve(c.args, err), 2);
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
}

TEST(SolveCommandTest, ReplayFilesStayInTheirFolder) {
  EXPECT_EQ(SolveCommand::ReplayFileName("Normal/Level 7"), "Normal-Level 7.json");
}

TEST(SolveResultTest, TravelsAsOneJsonLineAndReadsAsOneTextLine) {
  SolveResult result;
  result.level = "Normal/Level 4";
  result.started = result.solved = true;
  result.balls = 3;
  result.ballsUsed = 2;
  result.triedThrows = 400;
  result.scoringThrows = 10;
  result.simulatedSeconds = 1600.5;
  result.wallSeconds = 1.25;
  const std::optional<SolveResult> back = SolveResult::FromJsonLine(result.ToJsonLine());
  ASSERT_TRUE(back);
  // 10 of 400 is 2.5%. The time 1.25 is exact in binary, and the tie rounds to the even digit,
  // giving 1.2.
  EXPECT_EQ(back->Describe(), "Normal/Level 4: solved with 2 of 3 balls; 10 of 400 tried throws score (2.5%); 1.2 s");
  EXPECT_DOUBLE_EQ(back->simulatedSeconds, 1600.5);
  // Valid JSON with a number where the name belongs; the next case is not JSON at all. Both must
  // give nothing rather than throw.
  EXPECT_FALSE(SolveResult::FromJsonLine("{\"level\": 3}"));
  EXPECT_FALSE(SolveResult::FromJsonLine("replay: could not be written"));
}

}  // namespace
}  // namespace tool
