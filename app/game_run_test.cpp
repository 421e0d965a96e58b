// Runs the built program on bad replays: each gets one message naming the file, the step and
// the fault, and a non-zero exit status.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/platform/testing/scoped_temp_dir.h"

namespace {

// The status is what pclose returns, a wait status and not the plain exit code: exit code 1 reads
// as 256 on Linux. Compare it with 0 only.
struct Outcome {
  int status = 0;
  std::string output;
};

// Runs the command through the shell and collects its standard output. Error output arrives only
// if the command itself ends in 2>&1, as the callers' commands do.
Outcome RunCommand(const std::string& command) {
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  // fgets fills at most 511 characters and a terminator, so a longer line arrives in pieces that
  // are joined again in the output.
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) outcome.output += buffer.data();
  // Waits for the program to end, so the files it wrote can be read once this function returns.
  outcome.status = pclose(pipe);
  return outcome;
}

// Adds --headless to every run and picks SDL drivers that need no screen or sound device. Paths
// are put in single quotes for the shell, so they must not contain one themselves.
Outcome RunParabola(const std::string& arguments) {
  return RunCommand(std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") + PARABOLA_BIN_DIR + "/parabola' --headless " +
             arguments + " 2>&1");
}

TEST(GameRunTest, BadReplaysAreNamedAndFail) {
  engine::testing::ScopedTempDir dir;
  struct Case {
    const char* replay;
    const char* message;
  };
  // Steps are counted from 0 in the messages: the "wait" is step 0, so the faulty second entry is
  // step 1. The last case has no steps at all and fails while the scene is built.
  const Case cases[] = {
      {"{\"steps\": [", "bad.json: not valid JSON"},
      {R"({"steps": [{"wait": 0.1}, {"hop": 1}]})", "bad.json: step 1: unknown step \"hop\""},
      {R"({"steps": [{"wait": 0.1}, {"click": "Canvas/NoSuchButton"}]})",
       "bad.json: step 1: \"Canvas/NoSuchButton\" names no active control"},
      {R"({"start": {"level": "Normal/Level 999"}})", "bad.json: start: the level \"Normal/Level 999\" cannot be started"},
  };
  for (const Case& c : cases) {
    const std::string file = (dir / "bad.json").string();
    // The temporary stream closes at the end of this statement, so the replay is completely on
    // disk before the program starts.
    std::ofstream(file) << c.replay;
    const Outcome outcome = RunParabola("--replay '" + file + "'");
    EXPECT_NE(outcome.status, 0) << c.replay;
    // Looks for the message anywhere in the output, since the full temporary path stands before
    // "bad.json" and other log lines may surround it.
    EXPECT_NE(outcome.output.find(c.message), std::string::npos) << outcome.output;
  }
}

TEST(GameRunTest, AWindowWithoutADisplayIsRefusedWithAHint) {
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "this machine has a display";
  engine::testing::ScopedTempDir dir;
  // SDL falls back to its offscreen driver when no display answers; nobody asked for it here.
  const Outcome outcome = RunCommand("env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy '" + std::string(PARABOLA_BIN_DIR) +
                              "/parabola' --frames 2 --prefs '" + (dir / "prefs.db").string() + "' 2>&1");
  EXPECT_NE(outcome.status, 0);
  EXPECT_NE(outcome.output.find("run with --headless"), std::string::npos) << outcome.output;
}

TEST(GameRunTest, AGoodReplayWritesItsDump) {
  engine::testing::ScopedTempDir dir;
  const std::string replay = (dir / "ok.json").string(), dump = (dir / "dump.json").string();
  std::ofstream(replay) << R"({"steps": [{"wait": 0.2}, {"clock": 60}]})";
  const Outcome outcome = RunParabola("--replay '" + replay + "' --dump-state '" + dump + "'");
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  std::ifstream in(dump);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"prefs\""), std::string::npos);
  EXPECT_NE(text.find("\"round\""), std::string::npos);
}

// Plays the steps and returns the dump as text. A failed run is recorded but does not stop the
// test, because a gtest ASSERT cannot be used in a function that returns a value; the caller then
// gets whatever was written, or an empty text. Each call overwrites the files of the last one in
// the same folder.
std::string RunReplayForDump(const engine::testing::ScopedTempDir& dir, const std::string& steps) {
  const std::string replay = (dir / "replay.json").string(), dump = (dir / "dump.json").string();
  std::ofstream(replay) << steps;
  const Outcome outcome = RunParabola("--replay '" + replay + "' --dump-state '" + dump + "'");
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  std::ifstream in(dump);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The premium prompt of chapter 6 starts its one-minute wait; the game left for 61 s and brought
// back opens the chapter: focus steps reach the game as the desktop's focus changes do.
TEST(GameRunTest, AReplayedReturnToTheGameOpensAPremiumChapterWhoseWaitHasPassed) {
  engine::testing::ScopedTempDir dir;
  // The clock step has to stand between the two focus steps: the 61 seconds pass while the game is
  // away, and the return finds the 60-second wait over.
  const std::string dump = RunReplayForDump(dir, R"({"prefs": {"int": {"CurrentLevel": 60}}, "start": {"scene": "Main"},
    "steps": [{"wait": 0.3}, {"click": "Canvas/Home/Mid/PlayButton"}, {"wait": 0.5},
              {"click": "Canvas/NotiBuyChapter/Card/Close"}, {"wait": 0.3},
              {"focus": false}, {"clock": 61}, {"focus": true}, {"wait": 0.2}]})");
  EXPECT_NE(dump.find("\"Chapter6\": 0"), std::string::npos) << dump.substr(0, 2000);
  EXPECT_NE(dump.find("\"Chapter7\": 2"), std::string::npos);
}

// Rating 3 then 5 stores the rating and opens the store page, which a headless run notes
// instead of opening.
TEST(GameRunTest, AFiveStarRatingInAHeadlessRunNotesTheStoreLink) {
  engine::testing::ScopedTempDir dir;
  const std::string dump = RunReplayForDump(dir, R"({"prefs": {"int": {"CurrentLevel": 5}}, "start": {"level": "Normal/Level 5"},
    "steps": [{"wait": 0.6}, {"click": "Canvas/GameUI/SkipButton"}, {"wait": 1.0},
              {"click": "Canvas/RatePanel/Card/Stars/Star 3"}, {"wait": 0.4},
              {"click": "Canvas/RatePanel/Card/Stars/Star 5"}, {"wait": 0.4},
              {"click": "Canvas/RatePanel/Card/OK"}, {"wait": 0.4}]})");
  EXPECT_NE(dump.find("\"Rate\": 5"), std::string::npos);
  // Matches the layout of the dump, not just its content: with an indent of 2, the first entry of
  // a top-level array stands on its own line after four spaces. Changing the indent in WriteDump
  // breaks this check.
  EXPECT_NE(dump.find("\"openedLinks\": [\n    \"https://"), std::string::npos) << dump.substr(dump.find("openedLinks"), 200);
}

}  // namespace
