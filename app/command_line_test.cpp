/*
 * Checks Parse from both sides: a list of good options whose values must reach their fields, and a
 * table of faulty lists whose exact error text must come back.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(CommandLineTest, ReadsEveryOption) {
  std::string error;
  // The seed of -4 covers a value with a leading dash, which must not be taken for a missing one.
  const auto line = CommandLine::Parse({"--headless", "--level", "Normal/Level 3", "--replay", "r.json",
                                        "--dump-state", "d.json", "--prefs", "p.db", "--frames", "90",
                                        "--screenshot", "s.png", "--seed", "-4"},
                                       error);
  ASSERT_TRUE(line) << error;
  EXPECT_TRUE(line->headless);
  EXPECT_EQ(line->level, "Normal/Level 3");
  EXPECT_EQ(line->replay, "r.json");
  EXPECT_EQ(line->dumpState, "d.json");
  EXPECT_EQ(line->prefs, "p.db");
  EXPECT_EQ(line->frames, 90);
  EXPECT_EQ(line->screenshot, "s.png");
  EXPECT_EQ(line->seed, -4);
}

TEST(CommandLineTest, MistakesAreNamed) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // "ten" fails inside ParseInt, while "-1" parses and is then refused by the range check; both
  // end in the same message.
  const Case cases[] = {
      {{"--level"}, "--level needs a value"},
      {{"--replay", "--headless"}, "--replay needs a value"},
      {{"--frames", "ten"}, "--frames needs a whole number, not \"ten\""},
      {{"--frames", "-1"}, "--frames needs a whole number, not \"-1\""},
      {{"--fullscreen"}, "unknown option \"--fullscreen\""},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(c.args, error));
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace app
