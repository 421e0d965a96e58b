/*
 * Checks how Runner frames turn into game time and fixed physics steps, and how its run methods
 * count frames and refuse bad deltas. Each test builds its own World; the step tests add a
 * StepCounter system and compare its count with the step count that the elapsed scaled time should
 * give.
 */
#include "engine/core/runner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

// Counts the physics steps the world hands to its systems.
class StepCounter final : public WorldSystem {
 public:
  void FixedStep(float) override { ++steps; }
  int steps = 0;
};

struct StepCase {
  const char* name;
  float delta;
  float timeScale;
  int frames;
  int expectedSteps;
  double expectedTime;
};
// GoogleTest finds this overload by argument lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class RunnerSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(RunnerSteps, FixedStepsFollowScaledTimeAndStayInStep) {
  const StepCase& c = GetParam();
  World world;
  auto* counter = world.AddSystem<StepCounter>();
  Runner runner(world, c.delta);
  Time::SetTimeScale(c.timeScale);
  runner.Run(c.frames);
  EXPECT_EQ(counter->steps, c.expectedSteps);
  EXPECT_NEAR(world.time().time, c.expectedTime, 1e-4);
  // Unscaled time ignores both the time scale and the hitch limit: in "hitch" it reaches 1.0 while
  // game time stops at 1/3.
  EXPECT_NEAR(world.time().unscaledTime, c.delta * c.frames, 1e-4);
  // Physics never falls behind game time by a step or more.
  EXPECT_LT(world.time().time - world.time().fixedTime, world.time().fixedDeltaTime);
}

// The expected steps are game time divided by a 0.02 s step, rounded down. 600 frames at 1/60 s
// make 10 s and 500 steps; the single hitch gives 1/3 s, or 16.67 steps, so 16; three hitches add
// up to 1 s and 50 steps.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerSteps,
    ::testing::Values(StepCase{"sixtyHz", 1.f / 60, 1, 600, 500, 10.0},
                      StepCase{"fiftyHz", 0.02f, 1, 50, 50, 1.0},
                      StepCase{"thirtyHz", 1.f / 30, 1, 30, 50, 1.0},
                      StepCase{"halfSpeed", 1.f / 60, 0.5f, 120, 50, 1.0},
                      StepCase{"paused", 1.f / 60, 0, 60, 0, 0.0},
                      // A one second hitch advances game time by maximumDeltaTime only.
                      StepCase{"hitch", 1.0f, 1, 1, 16, 1.0 / 3},
                      // The same bound holds at a high time scale, so the steps keep up.
                      StepCase{"hitchesAtDoubleSpeed", 1.0f, 2, 3, 50, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Six frames last 0.1 s, which is five steps of 0.02 s. Repeating the window 20 times shows that
// rounding does not build up into a lost or extra step.
TEST(Runner, SixtyHertzGivesFiveStepsInEverySixFrames) {
  World world;
  auto* counter = world.AddSystem<StepCounter>();
  Runner runner(world);
  for (int window = 0; window < 20; ++window) {
    const int before = counter->steps;
    runner.Run(6);
    EXPECT_EQ(counter->steps - before, 5) << "window " << window;
  }
}

TEST(Runner, RunUntilStopsWhenThePredicateHoldsOrAtTheCap) {
  World world;
  Runner runner(world);
  EXPECT_TRUE(runner.RunUntil([&] { return world.time().frameCount == 10; }, 100));
  EXPECT_EQ(runner.framesRun(), 10u);
  EXPECT_FALSE(runner.RunUntil([] { return false; }, 5));
  // The count carries on from the first call: 10 frames plus the cap of 5.
  EXPECT_EQ(runner.framesRun(), 15u);
}

TEST(Runner, RunForCoversTheSpanInWholeFrames) {
  World world;
  Runner runner(world);
  runner.RunFor(1.0);
  EXPECT_EQ(runner.framesRun(), 60u);
  runner.SetDelta(0.25f);
  runner.RunFor(0.3);
  // A span of 0.3 s needs two frames of 0.25 s, on top of the 60 already run.
  EXPECT_EQ(runner.framesRun(), 62u);
}

TEST(Runner, RefusesUnusableDeltas) {
  std::vector<std::string> warnings;
  // The sink holds a reference to the local `warnings`, so the previous sink has to be put back
  // before the test returns.
  LogSink previous = SetLogSink([&](LogLevel, std::string_view m) { warnings.emplace_back(m); });
  World world;
  Runner runner(world, 0.05f);
  runner.SetDelta(-1);
  runner.SetDelta(std::nanf(""));
  SetLogSink(previous);
  EXPECT_FLOAT_EQ(runner.delta(), 0.05f);
  // One warning for -1 and one for NaN; the valid 0.05 given to the constructor adds none.
  EXPECT_EQ(warnings.size(), 2u);
  runner.Step();
  EXPECT_NEAR(world.time().time, 0.05, 1e-6);
}

}  // namespace
}  // namespace engine
