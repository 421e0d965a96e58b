/*
 * Checks how a replay is read from JSON and written back, without playing it, so no world or scene
 * is needed. Each test either hands literal text to Replay::Parse or builds a replay and writes it
 * with ToJson first. Parse returns nothing on bad input and fills the error string instead, which
 * the tests print or compare. The expected messages begin with the source name passed in, here
 * r.json.
 */
#include "game/replay/replay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace game {
namespace {

TEST(ReplayTest, ReadsEveryStepKindAndWritesThemBack) {
  const std::string text = R"({"seed": 7,
    "prefs": {"int": {"CurrentLevel": 3}, "float": {"Volume": 0.5}, "string": {"Name": "x"}},
    "start": {"level": "Normal/Level 1"},
    "steps": [{"wait": 1.5}, {"drag": {"from": [0, -4], "to": [0, -6], "seconds": 0.4}},
              {"press": [1, 2]}, {"release": [3, 4], "screen": true}, {"click": "Canvas/Play"},
              {"key": "back"}, {"focus": false}, {"clock": 90}]})";
  std::string error;
  const auto replay = Replay::Parse(text, "r.json", error);
  ASSERT_TRUE(replay) << error;
  EXPECT_EQ(replay->seed, 7);
  EXPECT_EQ(replay->prefs.ints.at("CurrentLevel"), 3);
  EXPECT_FLOAT_EQ(replay->prefs.floats.at("Volume"), 0.5f);
  EXPECT_EQ(replay->startLevel, "Normal/Level 1");
  // Must hold before the lines below index up to step 6.
  ASSERT_EQ(replay->steps.size(), 8u);
  // std::get throws when the step holds another kind, so these reads check the kind of a step as
  // well as its values.
  const auto& drag = std::get<ReplayDrag>(replay->steps[1]);
  EXPECT_EQ(drag.to, glm::vec2(0, -6));
  const auto& release = std::get<ReplayPointer>(replay->steps[3]);
  EXPECT_FALSE(release.down);
  EXPECT_TRUE(release.screen);
  EXPECT_EQ(std::get<ReplayClick>(replay->steps[4]).path, "Canvas/Play");
  EXPECT_FALSE(std::get<ReplayFocus>(replay->steps[6]).focused);

  // The written text is parsed and written once more. Equal texts mean that what ToJson writes is
  // stable, whatever spacing the first input had.
  const auto again = Replay::Parse(replay->ToJson(), "copy", error);
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(again->ToJson(), replay->ToJson());
}

TEST(ReplayTest, StartsInTheMainSceneByDefault) {
  std::string error;
  // An empty object is a complete replay, as no key is required.
  const auto replay = Replay::Parse("{}", "r.json", error);
  ASSERT_TRUE(replay);
  EXPECT_TRUE(replay->startLevel.empty());
  EXPECT_EQ(replay->startScene, "Main");
}

TEST(ReplayTest, ErrorsNameTheFileTheStepAndTheFault) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Step numbers in the messages count from 0, so the unknown "jump" in second place is step 1.
  // The large numbers each pass a different limit: 4294967296 is 2^32 and does not fit a 32-bit
  // integer, 1e39 is beyond a float, and 1e400 is beyond a double, so the JSON parser itself
  // refuses it. Two waits of 86400 are each allowed, but their sum of 172800 is refused at the
  // second one.
  const Case cases[] = {
      {"{\"steps\": [", "r.json: not valid JSON"},
      {"[1]", "r.json: a replay must be a JSON object"},
      {R"({"seed": "x"})", "r.json: \"seed\" must be an integer"},
      {R"({"steps": [{"wait": 1}, {"jump": 2}]})", "r.json: step 1: unknown step \"jump\""},
      {R"({"steps": [{"wait": -1}]})", "r.json: step 0: \"wait\" must be a number of seconds from 0 to a day"},
      {R"({"steps": [{"wait": 1e30}]})", "r.json: step 0: \"wait\" must be a number of seconds from 0 to a day"},
      {R"({"steps": [{"drag": {"from": [0, 0], "to": [1, 1], "seconds": 1e12}}]})",
       "r.json: step 0: \"drag.seconds\" must be a number of seconds from 0 to a day"},
      {R"({"steps": [{"drag": {"from": [0, 0]}}]})", "r.json: step 0: \"drag\" needs \"from\" and \"to\""},
      {R"({"steps": [{"press": [0]}]})", "r.json: step 0: press must be [x, y]"},
      {R"({"steps": [{"key": "space"}]})", "r.json: step 0: \"key\" must be \"back\""},
      {R"({"steps": [{"click": ""}]})", "r.json: step 0: \"click\" must name a control by its object path"},
      {R"({"prefs": {"int": {"Coin": 1.5}}})", "r.json: \"prefs.int.Coin\" must be an integer"},
      {R"({"steps": {}})", "r.json: \"steps\" must be an array"},
      {R"({"seed": 4294967296})", "r.json: \"seed\" must be an integer"},
      {R"({"steps": [{"press": [1e39, 0]}]})", "r.json: step 0: press must be [x, y]"},
      {R"({"prefs": {"float": {"Volume": 1e39}}})", "r.json: \"prefs.float.Volume\" must be a number"},
      {R"({"steps": [{"clock": 1e400}]})", "r.json: not valid JSON (number overflow"},
      {R"({"steps": [{"wait": 86400}, {"wait": 86400}]})", "r.json: step 1: the steps last longer than a day in all"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Replay::Parse(c.text, "r.json", error)) << c.text;
    // Only the start is compared, because detail may follow it, as in the overflow case whose
    // expected text stops inside a parenthesis.
    EXPECT_EQ(error.substr(0, std::string_view(c.message).size()), c.message) << c.text;
  }
}

TEST(ReplayTest, WhatIsWrittenReadsBackEvenFromPointsBeyondFloatRange) {
  Replay replay;
  const float inf = std::numeric_limits<float>::infinity();
  // JSON has no notation for infinity or NaN, so these coordinates cannot be written as they are.
  // The checks below fix what replaces them: positive infinity comes back as the largest float,
  // and NaN as 0 while the 2 beside it is kept.
  replay.steps = {ReplayPointer{{inf, -inf}, true, false}, ReplayPointer{{std::nanf(""), 2.f}, false, false}};
  std::string error;
  const auto back = Replay::Parse(replay.ToJson(), "r.json", error);
  ASSERT_TRUE(back) << error;
  ASSERT_EQ(back->steps.size(), 2u);
  EXPECT_EQ(std::get<ReplayPointer>(back->steps[0]).at.x, std::numeric_limits<float>::max());
  EXPECT_EQ(std::get<ReplayPointer>(back->steps[1]).at, glm::vec2(0.f, 2.f));
}

TEST(ReplayTest, NestingBeyondAnyReplayIsRefusedWithAReason) {
  std::string error;
  // The brackets are never closed either, yet the reason reported must be the depth.
  EXPECT_FALSE(Replay::Parse(std::string(100000, '['), "r.json", error));
  EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
}

}  // namespace
}  // namespace game
