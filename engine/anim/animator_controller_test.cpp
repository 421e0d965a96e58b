/*
 * Feeds the controller and skeleton parsers small JSON texts with one mistake apiece and checks
 * both the message and whether an object still comes back. The fixture redirects the log into a
 * vector during a test, and Check runs a table of cases through whichever parser it is given,
 * clearing that vector before each case. The last test goes through Load instead, with one file
 * that holds broken JSON and one that does not exist.
 */
#include "engine/anim/animator_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/anim/skeleton_data.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// One row of a table. The json text must itself be well formed, since Check parses it with a call
// that throws on a syntax error; the mistakes belong one level up, in what the data says.
struct BadData {
  const char* label;
  const char* json;
  const char* message;  // a part of the one message expected
  bool usable;          // the file still gives a controller (or skeleton)
};

class AnimDataErrorsTest : public ::testing::Test {
 protected:
  // The sink captures this and copies each message, since a string_view need not outlive the call.
  // SetLogSink hands back the sink it replaces, which TearDown puts back before the fixture and
  // its vector are destroyed.
  void SetUp() override {
    previousSink = SetLogSink([this](LogLevel, std::string_view m) { messages.emplace_back(m); });
  }
  void TearDown() override { SetLogSink(previousSink); }
  // A template because the two parsers return pointers to different types; the result is only
  // compared with null.
  template <class Parse>
  void Check(const std::vector<BadData>& cases, Parse parse) {
    for (const BadData& c : cases) {
      messages.clear();
      const bool usable = parse(nlohmann::json::parse(c.json)) != nullptr;
      EXPECT_EQ(usable, c.usable) << c.label;
      // Exactly one message also rules out follow-on complaints about the same mistake. This has
      // to be an ASSERT, because the checks below read messages[0]; when it fails, the remaining
      // cases of the table are not run.
      ASSERT_EQ(messages.size(), 1u) << c.label << (messages.empty() ? "" : ": " + messages[0]);
      EXPECT_NE(messages[0].find(c.message), std::string::npos) << c.label << ": " << messages[0];
      // Searching backwards from position 0 can match only at the very start, so this is a test
      // for a prefix.
      EXPECT_EQ(messages[0].rfind("Bad.json: ", 0), 0u) << c.label << ": the file is named first";
    }
  }
  std::vector<std::string> messages;
  LogSink previousSink;
};

// Only the first two rows expect null. The others keep at least one valid state, which shows that
// a bad clip, parameter or transition costs no more than its own part. Rows with a faulty curve
// also give the state that clip, so the single message shows that the clip can still be found by
// name.
TEST_F(AnimDataErrorsTest, ControllerMistakesNameThePlaceAndSkipOnlyWhatIsWrong) {
  const std::vector<BadData> cases = {
      {"not an object", R"([1, 2])", "top level: expected an object", false},
      {"no states", R"({"states": []})", "states: expected at least one state", false},
      {"state without a name", R"({"states": [{"clip": "a"}, {"name": "B"}]})", "states[0].name: expected a text",
       true},
      {"same state twice", R"({"states": [{"name": "A"}, {"name": "A"}]})", "states[1].name", true},
      {"unknown clip", R"({"states": [{"name": "A", "clip": "nope"}]})", "'nope'", true},
      {"unknown default", R"({"states": [{"name": "A"}], "defaultState": "B"})", "defaultState", true},
      {"bad parameter type", R"({"parameters": [{"name": "P", "type": "string"}], "states": [{"name": "A"}]})",
       "parameters[0].type", true},
      {"transition to nowhere", R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Z"}]})",
       "transitions[0]: expected states that exist ('Z'", true},
      {"condition on an unknown parameter",
       R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "Close"}]}]})",
       "transitions[0].conditions[0].parameter", true},
      {"number condition without a comparison",
       R"({"parameters": [{"name": "N", "type": "int"}], "states": [{"name": "A"}],
           "transitions": [{"to": "A", "conditions": [{"parameter": "N"}]}]})",
       "\"greater\"", true},
      {"bad curve property",
       R"({"states": [{"name": "A", "clip": "c"}], "clips": {"c": {"curves": [{"property": "size", "keys": []}]}}})",
       "clips.c.curves[0].property", true},
      {"key with a wrong value",
       R"({"states": [{"name": "A", "clip": "c"}],
           "clips": {"c": {"curves": [{"property": "position", "keys": [{"time": 0, "value": [1]}, {"time": 1, "value": [1, 2]}]}]}}})",
       "clips.c.curves[0].keys[0].value: expected [x, y] or [x, y, z]", true},
      {"keys of different sizes",
       R"({"states": [{"name": "A", "clip": "c"}],
           "clips": {"c": {"curves": [{"property": "position", "keys": [{"time": 0, "value": [1, 2]}, {"time": 1, "value": [1, 2, 3]}]}]}}})",
       "keys[1].value: expected as many numbers", true},
      {"unknown ease",
       R"({"states": [{"name": "A", "clip": "c"}],
           "clips": {"c": {"curves": [{"property": "alpha", "keys": [{"time": 0, "value": 1, "ease": "Wobble"}]}]}}})",
       "'Wobble'", true},
      {"event without a function",
       R"({"states": [{"name": "A", "clip": "c"}], "clips": {"c": {"events": [{"time": 1}]}}})",
       "clips.c.events[0].function", true},
  };
  // No file is opened here: the name only labels the messages and must match the prefix that Check
  // looks for.
  Check(cases, [](const nlohmann::json& json) { return AnimatorController::Parse(json, "Bad.json"); });
}

// A skeleton needs at least one bone, so just the empty list gives null. In the "parent declared
// later" row, "arm" at index 1 names "hand" at index 2: the parent exists but comes too late.
// Children must follow their parents, and a bone after the first that names no parent is reported
// as well.
TEST_F(AnimDataErrorsTest, SkeletonMistakesNameThePlaceAndSkipOnlyWhatIsWrong) {
  const std::vector<BadData> cases = {
      {"no bones", R"({"bones": []})", "bones: expected at least one bone", false},
      {"parent declared later",
       R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "hand"}, {"name": "hand", "parent": "root"}]})",
       "bones[1].parent: expected a bone listed earlier, not 'hand'", true},
      {"second root", R"({"bones": [{"name": "root"}, {"name": "other"}]})", "bones[1].parent", true},
      {"slot on a missing bone",
       R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "x", "shape": "circle"}]})",
       "slots[0]: expected a bone that exists", true},
      {"unknown shape", R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "shape": "star"}]})",
       "'star'", true},
      {"sprite without a sprite",
       R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "shape": "sprite"}]})",
       "slots[0].sprite", true},
      {"animation of a missing bone",
       R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"leg": {"rotate": [{"time": 0, "value": 1}]}}}}})",
       "animations.a.bones.leg", true},
      {"translation of one number",
       R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"translate": [{"time": 0, "value": 1}]}}}}})",
       "animations.a.bones.root.translate[0].value: expected [x, y]", true},
      {"undeclared event",
       R"({"bones": [{"name": "root"}], "animations": {"a": {"events": [{"time": 0, "name": "boom"}]}}})",
       "animations.a.events[0].name", true},
      {"alias of nothing", R"({"bones": [{"name": "root"}], "aliases": {"x": "y"}})", "aliases.x", true},
  };
  Check(cases, [](const nlohmann::json& json) { return SkeletonData::Parse(json, "Bad.json"); });
}

TEST_F(AnimDataErrorsTest, MissingAndBrokenFilesGiveOneMessageAndNoData) {
  const auto dir = std::filesystem::temp_directory_path();
  const auto broken =
      dir / ("parabola-broken-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".json");
  // The temporary stream is flushed and closed at the end of this statement, so Load sees the
  // whole text. The array and the object are left open to make it invalid JSON.
  std::ofstream(broken) << "{\"states\": [";
  EXPECT_EQ(AnimatorController::Load(broken), nullptr);
  EXPECT_EQ(SkeletonData::Load(dir / "parabola-no-such-skeleton.json"), nullptr);
  // Removed before the ASSERT, which would leave the test early and the file behind.
  std::filesystem::remove(broken);
  // One message per Load, in the order of the calls: the broken file first, then the missing one.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].find(broken.string() + ": not valid JSON"), std::string::npos) << messages[0];
  EXPECT_NE(messages[1].find("parabola-no-such-skeleton.json: cannot be read"), std::string::npos) << messages[1];
}

}  // namespace
}  // namespace engine
