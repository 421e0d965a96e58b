/*
 * Steps animators through a World frame by frame and checks the resulting states, scales, colours,
 * method calls and log messages. Most tests share a fixture that attaches the pop-up controller to
 * a small hierarchy; they set parameters, run a number of frames and look at the outcome. Expected
 * values come from frame count times frame length, so changing a clip length, an exit time or the
 * default step shifts them. The tests of loading by name build their own World and read
 * controllers from a temporary folder through an AnimationSystem.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/anim/animation_system.h"
#include "engine/anim/crossed_events.h"
#include "engine/anim/testing/anim_test_components.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

using testing::MethodCounter;
using testing::Tint;

// A pop-up: it opens by scaling in, idles, and closes on "Close" by shrinking and fading, calling
// ClosePanel at the end. "Hit" (a trigger) plays a shake from any state and returns to Idle.
constexpr const char* kPopup = R"({
  "parameters": [
    {"name": "Close", "type": "bool"},
    {"name": "Hit", "type": "trigger"},
    {"name": "Level", "type": "int", "default": 1},
    {"name": "Speed", "type": "float"}
  ],
  "defaultState": "Open",
  "states": [
    {"name": "Open", "clip": "open"},
    {"name": "Idle"},
    {"name": "Close", "clip": "close"},
    {"name": "Shake", "clip": "shake"},
    {"name": "Expert"},
    {"name": "Slow"}
  ],
  "transitions": [
    {"from": "Open", "to": "Idle", "exitTime": 1},
    {"from": "Idle", "to": "Close", "conditions": [{"parameter": "Close"}]},
    {"from": "any", "to": "Shake", "conditions": [{"parameter": "Hit"}]},
    {"from": "Shake", "to": "Idle", "exitTime": 1},
    {"from": "Idle", "to": "Expert", "conditions": [{"parameter": "Level", "greater": 3}]},
    {"from": "Expert", "to": "Slow", "conditions": [{"parameter": "Speed", "less": 0.5}, {"parameter": "Close", "is": false}]}
  ],
  "clips": {
    "open": {"curves": [{"path": "", "property": "scale",
                         "keys": [{"time": 0, "value": 0}, {"time": 0.2, "value": 1, "ease": "OutBack"}]}]},
    "close": {
      "curves": [
        {"property": "scale", "keys": [{"time": 0, "value": [1, 1]}, {"time": 0.3, "value": [0, 0], "ease": "InBack"}]},
        {"path": "Panel", "property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 0.3, "value": 0}]},
        {"path": "Panel/Shine", "property": "active", "keys": [{"time": 0, "value": false}]}
      ],
      "events": [{"time": 0.3, "function": "ClosePanel"}]
    },
    "shake": {"length": 0.2, "curves": [{"path": "Panel", "property": "rotation",
              "keys": [{"time": 0, "value": 0}, {"time": 0.1, "value": 10}, {"time": 0.2, "value": 0}]}]}
  }
})";

// The log sink writes into messages, which is destroyed before world because it is declared later.
// TearDown restores the old sink first, so nothing logged during destruction can reach the dead
// vector.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Installed before the controller is parsed, so that a complaint about kPopup itself would
    // also land in messages.
    previousSink = SetLogSink([this](LogLevel, std::string_view m) { messages.emplace_back(m); });
    controller = AnimatorController::Parse(nlohmann::json::parse(kPopup), "Popup.json");
    // A fatal failure in SetUp makes the test framework skip the test body, so the tests can use
    // the pointers without checking them.
    ASSERT_NE(controller, nullptr);
    root = GameObject::Create("Popup");
    // The names and nesting must match the curve paths in kPopup, which start below the animator's
    // object: "Panel" and "Panel/Shine", with an empty path for the root.
    panel = GameObject::Create("Panel", root->transform());
    shine = GameObject::Create("Shine", panel->transform());
    panelTint = panel->AddComponent<Tint>();
    // Red with an alpha of 0.8 lets the fade test tell a change of alpha alone from one that
    // overwrites the whole colour.
    panelTint->value = Color{1, 0, 0, 0.8f};
    shineTint = shine->AddComponent<Tint>();
    counter = root->AddComponent<MethodCounter>();
    animator = root->AddComponent<Animator>();
    animator->SetController(controller);
  }
  void TearDown() override { SetLogSink(previousSink); }

  // At the default step the 0.2 s open clip takes 4 frames and the 0.3 s close clip takes 6.
  void Frames(int count, float seconds = 0.05f) {
    for (int i = 0; i < count; ++i) world.Frame(seconds);
  }
  // Reading x is enough, since the scale curves here give x and y equal values.
  float Scale() const { return root->transform()->localScale().x; }

  World world;
  std::shared_ptr<const AnimatorController> controller;
  GameObject *root = nullptr, *panel = nullptr, *shine = nullptr;
  Tint *panelTint = nullptr, *shineTint = nullptr;
  MethodCounter* counter = nullptr;
  Animator* animator = nullptr;
  std::vector<std::string> messages;
  LogSink previousSink;
};

TEST_F(AnimatorTest, OpensByScalingInThenIdles) {
  // The default state is current as soon as the controller is set, before any frame has run.
  EXPECT_EQ(animator->GetCurrentState(), "Open");
  world.Frame(0.1f);
  EXPECT_GT(Scale(), 0.5f) << "OutBack is past half way at half time";
  // These reach 0.2 s, the end of the clip, and go on to 0.3 s, where the scale must hold its last
  // key. One more frame leaves ample time for the exit at 1 loop.
  Frames(2, 0.1f);
  EXPECT_FLOAT_EQ(Scale(), 1);
  world.Frame(0.1f);
  EXPECT_EQ(animator->GetCurrentState(), "Idle");
}

TEST_F(AnimatorTest, CloseShrinksFadesAndCallsClosePanelOnceAtTheEnd) {
  // Jumps straight to Idle, so that the frames counted below belong to the close clip alone.
  animator->Play("Idle");
  animator->SetBool("Close", true);
  std::vector<int> callsPerFrame;
  for (int i = 0; i < 12; ++i) {  // 0.6 s of 0.05 s frames: the 0.3 s clip and as long again
    world.Frame(0.05f);
    callsPerFrame.push_back(counter->count("ClosePanel"));
  }
  // The counts are cumulative, so a second call would show up as a 2. The frame that takes the
  // transition already advances the new clip by 0.05 s, which puts the event at 0.3 s on the sixth
  // frame, index 5.
  EXPECT_EQ(callsPerFrame, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}))
      << "once, on the frame the clip reaches its end";
  EXPECT_FLOAT_EQ(Scale(), 0);
  EXPECT_FLOAT_EQ(panelTint->value.a, 0);
  EXPECT_EQ(panelTint->value.r, 1) << "alpha keeps the colour";
  EXPECT_FALSE(shine->activeSelf());
}

TEST_F(AnimatorTest, AClosedPopUpOpensAgainFromTheStartAndClosesAgain) {
  // Makes the end of the close clip leave the root inactive, which the ASSERT below confirms
  // before the pop-up is opened again.
  counter->deactivateOnClose = true;
  Frames(6);  // open, then idle
  animator->SetBool("Close", true);
  Frames(10);
  ASSERT_FALSE(root->activeSelf());
  EXPECT_EQ(counter->count("ClosePanel"), 1);

  // Activating resets both the state and the parameters. If Close stayed true, the pop-up would
  // pass from Open to Idle and then close again at once.
  root->SetActive(true);
  EXPECT_EQ(animator->GetCurrentState(), "Open") << "back to the default state";
  EXPECT_FALSE(animator->GetBool("Close")) << "and the default parameters";
  Frames(6);
  EXPECT_FLOAT_EQ(Scale(), 1);
  animator->SetBool("Close", true);
  Frames(10);
  // The counter is not cleared between rounds, so 2 means one call for each closing.
  EXPECT_EQ(counter->count("ClosePanel"), 2);
}

// The steps share one animator, and each starts in the state the previous one left, so they cannot
// be reordered or run alone.
TEST_F(AnimatorTest, TransitionsFollowTheParameters) {
  struct Step {
    const char* label;
    std::function<void(Animator&)> act;
    int frames;
    const char* expected;
  };
  // Frame counts are chosen to stop between transitions. Shake is entered on one frame and is at
  // 0.1 s of its 0.2 s after the next, so it must still be playing; four more frames take it past
  // its end. Expert is given a single frame because Speed is 0 and Close is false at that point,
  // so another frame would move on to Slow before the following step could set Close.
  const std::vector<Step> steps = {
      {"the open clip ends", [](Animator&) {}, 6, "Idle"},
      {"a trigger fires from any state", [](Animator& a) { a.SetTrigger("Hit"); }, 1, "Shake"},
      {"the trigger was used up", [](Animator&) {}, 1, "Shake"},
      {"the shake ends on its exit time", [](Animator&) {}, 4, "Idle"},
      {"an int at its threshold is not greater", [](Animator& a) { a.SetInteger("Level", 3); }, 2, "Idle"},
      {"an int above it is", [](Animator& a) { a.SetInteger("Level", 4); }, 1, "Expert"},
      {"both conditions must hold", [](Animator& a) { a.SetBool("Close", true); }, 2, "Expert"},
      {"float below and bool off", [](Animator& a) { a.SetBool("Close", false); }, 1, "Slow"},
      {"a trigger set and reset does nothing",
       [](Animator& a) {
         // Both calls come before the next frame, so no transition gets to see the trigger set.
         a.SetTrigger("Hit");
         a.ResetTrigger("Hit");
       },
       2, "Slow"},
  };
  for (const Step& step : steps) {
    step.act(*animator);
    Frames(step.frames);
    EXPECT_EQ(animator->GetCurrentState(), step.expected) << step.label;
  }
  // Every name and type used above is declared in kPopup, so nothing should be reported.
  EXPECT_TRUE(messages.empty());
}

TEST_F(AnimatorTest, AnyStateDoesNotRestartTheStateItLeadsTo) {
  animator->SetTrigger("Hit");
  world.Frame(0.05f);
  ASSERT_EQ(animator->GetCurrentState(), "Shake");
  animator->SetTrigger("Hit");
  world.Frame(0.05f);
  // Two frames of 0.05 s give 0.1; a restart on the second trigger would have given 0.05.
  EXPECT_NEAR(animator->stateTime(), 0.1f, 1e-5) << "the shake played on";
  EXPECT_TRUE(animator->controller() != nullptr);
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileTheGameIsPaused) {
  // With a time scale of 0 the open clip stays on its first key, a scale of 0, however many frames
  // run. After the switch to unscaled time, three frames of 0.1 s carry it past its 0.2 s end.
  world.time().timeScale = 0;
  Frames(2, 0.1f);
  EXPECT_FLOAT_EQ(Scale(), 0) << "scaled time stands still";
  animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  Frames(3, 0.1f);
  EXPECT_FLOAT_EQ(Scale(), 1);
}

// Nine calls give three messages, one for each distinct mistake, in the order in which the first
// pass of the loop makes them.
TEST_F(AnimatorTest, UnknownNamesAreReportedOnceAndChangeNothing) {
  for (int i = 0; i < 3; ++i) {
    animator->SetBool("Colse", true);
    // The type is part of the lookup, so a bool is not found as a float and Close keeps its value.
    animator->SetFloat("Close", 1);  // exists, but as a bool
    animator->Play("Closing");
  }
  EXPECT_EQ(animator->GetCurrentState(), "Open");
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_NE(messages[0].find("'Colse'"), std::string::npos) << messages[0];
  EXPECT_NE(messages[1].find("float parameter 'Close'"), std::string::npos) << messages[1];
  EXPECT_NE(messages[2].find("state 'Closing'"), std::string::npos) << messages[2];
}

// With no "defaultState", Blink starts because it is the first state. The curve's path matches
// nothing in the fixture's hierarchy, while the events still have to fire.
constexpr const char* kLoopingBlink = R"({
  "parameters": [],
  "states": [{"name": "Blink", "clip": "blink"}],
  "clips": {"blink": {"loop": true, "length": 0.5,
                      "curves": [{"path": "Missing/Eye", "property": "alpha", "keys": [{"time": 0, "value": 1}]}],
                      "events": [{"time": 0, "function": "Sfx"}, {"time": 0.25, "function": "DoActive"}]}}
})";

TEST_F(AnimatorTest, LoopingClipsFireTheirEventsEveryPassAndReportMissingPaths) {
  // Replaces the pop-up controller and starts Blink at time 0, so the event at 0 counts as its
  // first call.
  animator->SetController(AnimatorController::Parse(nlohmann::json::parse(kLoopingBlink), "Blink.json"));
  Frames(20, 0.05f);  // a second: two passes
  EXPECT_EQ(counter->count("Sfx"), 3) << "at 0, 0.5 and 1.0";
  // At 0.25 and 0.75 s, once in each 0.5 s pass.
  EXPECT_EQ(counter->count("DoActive"), 2);
  // Ten seconds are 20 passes, so without a limit DoActive would be called 20 more times. The
  // bound below adds the two earlier calls, the permitted passes and one for a pass partly played.
  world.Frame(10.f);  // a very long frame catches up a bounded number of passes
  EXPECT_LE(counter->count("DoActive"), 2 + kMaxEventLoopsPerStep + 1);
  // The missing path is reported once, although the curve is due on all 21 frames.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("'Missing/Eye'"), std::string::npos) << messages[0];
}

TEST_F(AnimatorTest, EventsNoComponentAnswersAreReportedOnce) {
  constexpr const char* kJson = R"({"states": [{"name": "S", "clip": "c"}],
    "clips": {"c": {"loop": true, "length": 0.1, "events": [{"time": 0.05, "function": "Nobody"}]}}})";
  animator->SetController(AnimatorController::Parse(nlohmann::json::parse(kJson), "Nobody.json"));
  // Half a second is about five passes of the 0.1 s clip, so the event comes up repeatedly but is
  // reported a single time.
  Frames(10);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("'Nobody'"), std::string::npos);
}

TEST(AnimatorByNameTest, LoadsItsControllerFromTheContentFolder) {
  World world;
  // The process id keeps test processes running at the same time out of each other's folders.
  const auto dir = std::filesystem::temp_directory_path() / ("parabola-anim-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "animators");
  std::ofstream(dir / "animators" / "Popup.json") << kPopup;
  world.AddSystem<AnimationSystem>(dir);
  auto* animator = GameObject::Create("Popup")->AddComponent<Animator>();
  // The name has neither folder nor extension: the system, added beforehand with dir as its root,
  // finds animators/Popup.json.
  animator->SetController("Popup");
  EXPECT_EQ(animator->GetCurrentState(), "Open");
  std::filesystem::remove_all(dir);
}

TEST(AnimatorByNameTest, NamesReachingOutsideTheContentFolderAreRefused) {
  World world;
  const auto dir = std::filesystem::temp_directory_path() / ("parabola-anim-out-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "content" / "animators");
  std::filesystem::create_directories(dir / "content" / "skeletons");
  // This valid file lies outside the content root, exactly where "../../Popup" leads from
  // content/animators. A null result therefore means that the name was refused, not that the file
  // was missing.
  std::ofstream(dir / "Popup.json") << kPopup;
  world.AddSystem<AnimationSystem>(dir / "content");
  std::vector<std::string> messages;
  const LogSink previous = SetLogSink([&](LogLevel, std::string_view m) { messages.emplace_back(m); });
  // The names climb out of the folder, give an absolute path, which would replace the root when
  // joined to it, and contain an empty segment.
  for (const char* name : {"../../Popup", "/etc/passwd", "a//b"}) {
    EXPECT_EQ(AnimationSystem::Of(world).Controller(name), nullptr) << name;
    EXPECT_EQ(AnimationSystem::Of(world).Skeleton(name), nullptr) << name;
  }
  // The sink refers to the local vector, so it has to be replaced before that vector goes out of
  // scope.
  SetLogSink(previous);
  // Three names, each tried as a controller and as a skeleton, with one message per attempt.
  EXPECT_EQ(messages.size(), 6u);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
