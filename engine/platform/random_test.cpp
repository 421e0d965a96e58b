/*
 * Pins the generator's exact output for given seeds, then checks the properties of the ranges,
 * floats and points built on it. The generator's state is shared by all calls, so the tests seed
 * it or set its state before drawing, which keeps them independent of their order. With fixed
 * seeds the statistical checks give the same result on each run, and their tolerances only need to
 * allow for one known sample.
 */
#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

// Replays depend on these exact numbers on every platform and compiler: a change to the
// generator, the seeding or the range mapping shows up here first.
TEST(Random, SeedGivesTheSameNumbersEverywhere) {
  Random::InitState(42);
  EXPECT_EQ(Random::NextUInt(), 0x69e85a2au);
  EXPECT_EQ(Random::NextUInt(), 0xf843fad0u);
  EXPECT_EQ(Random::NextUInt(), 0x0105185fu);
  EXPECT_EQ(Random::NextUInt(), 0x8a1f1ea6u);

  Random::InitState(42);
  std::vector<int> ints;
  // These come from the same raw outputs as above, scaled to the span: 0x69e85a2a is about 0.4137
  // of 2^32, and times 100 that gives 41.
  for (int i = 0; i < 8; ++i) ints.push_back(Random::Range(0, 100));
  EXPECT_EQ(ints, (std::vector<int>{41, 96, 0, 53, 65, 59, 68, 52}));

  Random::InitState(7);
  // value() keeps the top 24 bits and divides by 2^24 - 1, so the expected quotient can be
  // compared exactly.
  EXPECT_EQ(Random::value(), 7035534.0f / 16777215.0f);
  EXPECT_EQ(Random::value(), 6071585.0f / 16777215.0f);
}

TEST(Random, StateSavedAndRestoredResumesTheSequence) {
  Random::InitState(1234);
  // One draw first, so that the saved state lies inside the sequence and not at its seed.
  Random::Range(0, 10);
  const Random::State saved = Random::state();
  std::vector<float> first;
  for (int i = 0; i < 5; ++i) first.push_back(Random::value());
  Random::setState(saved);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::value(), first[static_cast<std::size_t>(i)]);

  Random::InitState(1235);
  EXPECT_NE(Random::value(), first[0]) << "neighbouring seeds should not repeat each other";
}

TEST(Random, AllZeroStateDoesNotGetStuck) {
  Random::setState({0, 0, 0, 0});
  std::set<std::uint32_t> seen;
  for (int i = 0; i < 10; ++i) seen.insert(Random::NextUInt());
  // A stuck generator would repeat one number and leave a single entry in the set.
  EXPECT_GT(seen.size(), 5u);
}

TEST(Random, IntRangeEdges) {
  Random::InitState(3);
  struct Case {
    // Empty and reversed ranges return min. A span of 1 also leaves only min, because the high
    // word of a 32-bit number times 1 is 0.
    int min, max, expected;
  } cases[] = {{5, 5, 5}, {5, 2, 5}, {-3, -7, -3}, {0, 1, 0}, {INT_MAX, INT_MIN, INT_MAX}, {INT_MIN, INT_MIN + 1, INT_MIN}};
  for (const Case& c : cases) {
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(c.min, c.max), c.expected) << c.min << ".." << c.max;
  }
}

TEST(Random, IntRangeExcludesTheMaximumAndReachesEveryValue) {
  Random::InitState(11);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(-3, 3);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2}));

  for (int i = 0; i < 2000; ++i) {
    // This span is 2^32 - 1, which an int subtraction could not hold; Range computes it in 64
    // bits.
    const int v = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
  }
}

// A span of three quarters of 2^32 is where taking the raw number modulo the span would go most
// wrong: the first third of the range would come up half of the time.
TEST(Random, IntRangeIsUnbiasedForLargeSpans) {
  Random::InitState(5);
  const int min = INT_MIN;
  // INT_MIN plus 3 * 2^30 is 2^30, which still fits an int.
  const int max = static_cast<int>(static_cast<long long>(INT_MIN) + 3LL * (1LL << 30));
  const long long third = 1LL << 30;
  int low = 0;
  const int draws = 30000;
  for (int i = 0; i < draws; ++i) {
    // Held as long long because v - min can exceed INT_MAX.
    const long long v = Random::Range(min, max);
    if (v - min < third) ++low;
  }
  // Plain modulo would give about 0.5 here. Chance alone moves the share by roughly 0.003, so 0.02
  // separates the two clearly.
  EXPECT_NEAR(static_cast<double>(low) / draws, 1.0 / 3.0, 0.02);
}

TEST(Random, FloatRangeIncludesBothEndsAndStaysInside) {
  Random::InitState(9);
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
  double sum = 0;
  for (int i = 0; i < 20000; ++i) {
    const float v = Random::Range(-1.0f, 3.0f);
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 3.0f);
    sum += v;
    const float r = Random::Range(3.0f, -1.0f);  // reversed ends
    ASSERT_GE(r, -1.0f);
    ASSERT_LE(r, 3.0f);
  }
  // The middle of -1 and 3 is 1.
  EXPECT_NEAR(sum / 20000, 1.0, 0.05);
}

TEST(Random, ValueSpansZeroToOne) {
  Random::InitState(21);
  float lo = 1, hi = 0;
  for (int i = 0; i < 100000; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // Of 100000 even draws about ten fall below 0.0001 and as many above 0.9999.
  EXPECT_LT(lo, 0.0001f);
  EXPECT_GT(hi, 0.9999f);
}

TEST(Random, InsideUnitSphereAndCircleFillTheirVolume) {
  Random::InitState(17);
  glm::vec3 mean(0);
  int outerShell = 0;
  for (int i = 0; i < 5000; ++i) {
    const glm::vec3 p = Random::insideUnitSphere();
    ASSERT_LE(glm::dot(p, p), 1.0f);
    mean += p;
    if (glm::length(p) > 0.79f) ++outerShell;  // the outer shell holds about half the volume
  }
  mean /= 5000.0f;
  // A mean near the centre shows that no direction is favoured.
  EXPECT_NEAR(mean.x, 0, 0.05);
  EXPECT_NEAR(mean.y, 0, 0.05);
  EXPECT_NEAR(mean.z, 0, 0.05);
  // Volume grows with the cube of the radius: 0.79 cubed is about 0.493, so about 0.507 of the
  // points should lie outside.
  EXPECT_NEAR(outerShell / 5000.0, 1.0 - 0.79 * 0.79 * 0.79, 0.03);

  int outerRing = 0;
  for (int i = 0; i < 5000; ++i) {
    const glm::vec2 p = Random::insideUnitCircle();
    ASSERT_LE(glm::dot(p, p), 1.0f);
    if (glm::length(p) > 0.5f) ++outerRing;
  }
  // Half the radius encloses a quarter of the area, which leaves 0.75 for the ring.
  EXPECT_NEAR(outerRing / 5000.0, 0.75, 0.03);
}

}  // namespace
}  // namespace engine
