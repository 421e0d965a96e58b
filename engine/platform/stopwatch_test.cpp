/*
 * Drives a world frame by frame and checks the watch before, during and after a run.
 */
#include "engine/platform/stopwatch.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {
namespace {

TEST(Stopwatch, CountsRealTimeEvenWhileTheGameIsPaused) {
  World world;
  Stopwatch watch;
  EXPECT_EQ(watch.ElapsedMilliseconds(), 0) << "never started";
  world.Frame(0.5f);
  watch.Start();
  Time::SetTimeScale(0);
  // Three frames of 0.25 s make 750 ms. These fractions are exact in binary, so rounding down
  // can't give 749.
  for (int i = 0; i < 3; ++i) world.Frame(0.25f);
  EXPECT_EQ(watch.ElapsedMilliseconds(), 750);
  watch.Stop();
  world.Frame(1.0f);
  EXPECT_FALSE(watch.isRunning());
  EXPECT_EQ(watch.ElapsedMilliseconds(), 750) << "a stopped watch keeps its reading";
  watch.Start();
  EXPECT_EQ(watch.ElapsedMilliseconds(), 0) << "starting again counts from now";
}

}  // namespace
}  // namespace engine
