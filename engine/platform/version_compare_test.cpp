/*
 * Runs tables of version pairs through the lenient comparison and lists of malformed texts through
 * the strict one.
 */
#include "engine/platform/version_compare.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Reduces a result to -1, 0 or 1, since CompareVersions promises only its sign.
int Sign(int v) { return (v > 0) - (v < 0); }

TEST(VersionCompare, ComparesPartByPartAsNumbers) {
  // The 20-digit parts don't fit 64 bits, so they pass only if compared as text: first by length,
  // then digit by digit. "v2" has no leading digits and counts as 0, which makes it older than
  // "1".
  struct Case {
    const char* a;
    const char* b;
    int sign;
  } cases[] = {
      {"1.2.10", "1.2.9", 1},
      {"1.10", "1.9", 1},
      {"1.2", "1.2.0", 0},
      {"1.2", "1.2.0.0", 0},
      {"1.0.0.1", "1.0", 1},
      {"2", "1.99.99", 1},
      {"0.1.0", "0.1.0", 0},
      {"007.1", "7.1", 0},
      {"1.99999999999999999999", "1.99999999999999999998", 1},
      {"1.100000000000000000000", "1.99999999999999999999", 1},
      // Lenient reading of parts that are not numbers: leading digits, else 0.
      {"1.2-beta", "1.2", 0},
      {"1.3-beta", "1.2.9", 1},
      {"1.a", "1.0", 0},
      {"", "0", 0},
      {"", "0.0.1", -1},
      {"...", "0", 0},
      {"1..2", "1.0.2", 0},
      {"v2", "1", -1},
  };
  // The swapped call must give the opposite sign, which also checks that equal pairs are equal
  // both ways.
  for (const Case& c : cases) {
    EXPECT_EQ(Sign(CompareVersions(c.a, c.b)), c.sign) << c.a << " vs " << c.b;
    EXPECT_EQ(Sign(CompareVersions(c.b, c.a)), -c.sign) << c.b << " vs " << c.a;
  }
}

TEST(VersionCompare, StrictComparisonRefusesTextsThatAreNotVersions) {
  EXPECT_EQ(TryCompareVersions("1.2.10", "1.2.9"), 1);
  EXPECT_EQ(TryCompareVersions("1.2", "1.2.0"), 0);
  EXPECT_EQ(TryCompareVersions("1.0", "1.0.0.1"), -1);
  // "1." and ".1" have an empty part and "1.2.3.4.5" has one too many. Each text is tried on both
  // sides, as one bad argument is enough to refuse.
  for (const char* bad : {"", "1.a", "1..2", "1.", ".1", "1.2.3.4.5", " 1.2", "1.2 ", "v1.2", "1.-2", "1,2"}) {
    EXPECT_FALSE(IsDottedVersion(bad)) << '"' << bad << '"';
    EXPECT_EQ(TryCompareVersions(bad, "1.0"), std::nullopt) << '"' << bad << '"';
    EXPECT_EQ(TryCompareVersions("1.0", bad), std::nullopt) << '"' << bad << '"';
  }
}

}  // namespace
}  // namespace engine
