/*
 * Checks moving, freezing and refusing to move the clock. The clock's state outlives a test, so
 * the fixture resets it after each one.
 */
#include "engine/platform/wall_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/testing/log_capture.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class WallClockTest : public ::testing::Test {
 protected:
  void TearDown() override { WallClock::Reset(); }
};

TEST_F(WallClockTest, AdvanceMovesNowAndResetReturnsToSystemTime) {
  const auto before = WallClock::clock::now();
  WallClock::Advance(3600.5);
  const auto moved = WallClock::Now();
  EXPECT_GE(moved - before, 3600s + 500ms);
  // The system clock runs on between the two readings, so the test allows 10 s of slack; the
  // offset itself is compared exactly.
  EXPECT_LT(moved - before, 3600s + 500ms + 10s);
  EXPECT_EQ(WallClock::Offset(), 3600s + 500ms);

  WallClock::Advance(-7200);
  // Advances add up: 3600.5 - 7200 = -3599.5 s.
  EXPECT_EQ(WallClock::Offset(), -3600s + 500ms);

  WallClock::Reset();
  EXPECT_EQ(WallClock::Offset(), WallClock::duration::zero());
  EXPECT_LT(WallClock::Now() - WallClock::clock::now(), 10s);
}

TEST_F(WallClockTest, FrozenClockOnlyMovesWhenAdvanced) {
  const WallClock::time_point moment{std::chrono::seconds(1766461450)};
  WallClock::SetOffset(99s);  // cleared by Freeze
  WallClock::Freeze(moment);
  EXPECT_TRUE(WallClock::IsFrozen());
  EXPECT_EQ(WallClock::Now(), moment);
  EXPECT_EQ(WallClock::Now(), moment);
  WallClock::Advance(60);
  EXPECT_EQ(WallClock::Now(), moment + 60s);
  // Replaces the 60 s advance instead of adding to it, so the result is 5 s before the moment, not
  // 55 s after.
  WallClock::SetOffset(-5s);
  EXPECT_EQ(WallClock::Now(), moment - 5s);
  WallClock::Reset();
  EXPECT_FALSE(WallClock::IsFrozen());
}

TEST_F(WallClockTest, RefusesNonFiniteAndAbsurdAdvances) {
  testing::LogCapture log;
  WallClock::Advance(10);
  // The two finite values exceed the 200-year limit of about 6.3e9 s, one in each direction.
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300,
                     -1e12}) {
    WallClock::Advance(bad);
  }
  // The earlier 10 s advance survives, which shows that a refusal leaves the offset alone.
  EXPECT_EQ(WallClock::Offset(), 10s);
  EXPECT_EQ(log.size(), 4u) << log.text();
}

}  // namespace
}  // namespace engine
