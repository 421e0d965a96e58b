/*
 * Checks the text form and its parser against known Unix second counts in several time zones. Each
 * test picks a zone with Zone before it formats or parses, and the fixture puts the process's TZ
 * variable back afterwards, so that no zone leaks into later tests. The round trips exercise the
 * parser's offset branch, since the formatter writes an offset each time; texts without one are
 * tested separately because they go through mktime.
 */
#include "engine/platform/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace engine {
namespace {

using namespace std::chrono_literals;
using TP = WallClock::time_point;

TP At(long long unixSeconds) { return TP(std::chrono::seconds(unixSeconds)); }

// Runs a test under a given time zone (POSIX rule strings, so no zone database is needed).
class DateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string because a later setenv may invalidate the pointer. An empty optional
    // means the variable was not set, which TearDown must tell from a variable set to an empty
    // text.
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
  }
  void TearDown() override {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  static void Zone(const char* tz) {
    setenv("TZ", tz, 1);
    // localtime_r need not look at TZ by itself, so the C library is told to read the new value.
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

// POSIX counts offsets westward, so CET-1 is one hour ahead of UTC. Summer time runs from the last
// Sunday of March to the last Sunday of October, ending at 03:00 local time.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* kUsEastern = "EST5EDT,M3.2.0,M11.1.0";

TEST_F(DateTimeTest, WritesTheFixedLocalFormWithItsOffset) {
  Zone("UTC0");
  EXPECT_EQ(FormatDateTime(At(1766461450)), "12/23/2025 03:44:10 +00:00");
  EXPECT_EQ(FormatDateTime(At(0)), "01/01/1970 00:00:00 +00:00");
  Zone(kCentralEurope);
  EXPECT_EQ(FormatDateTime(At(1766461450)), "12/23/2025 04:44:10 +01:00");
  // 01:40 UTC on a July day, so the summer offset of two hours applies.
  EXPECT_EQ(FormatDateTime(At(1751334000)), "07/01/2025 03:40:00 +02:00");
  Zone(kUsEastern);
  // Five hours back from 03:44 UTC crosses midnight, so the date changes as well.
  EXPECT_EQ(FormatDateTime(At(1766461450)), "12/22/2025 22:44:10 -05:00");
  Zone("IST-5:30");
  EXPECT_EQ(FormatDateTime(At(1766461450)), "12/23/2025 09:14:10 +05:30");
}

TEST_F(DateTimeTest, FractionsOfASecondAreDroppedDownwards) {
  Zone("UTC0");
  EXPECT_EQ(FormatDateTime(At(1766461450) + 999ms), "12/23/2025 03:44:10 +00:00");
  EXPECT_EQ(FormatDateTime(At(0) - 1ms), "12/31/1969 23:59:59 +00:00");
}

TEST_F(DateTimeTest, ReadsBackWhatItWroteInEveryZone) {
  // The value -1 equals mktime's error result, and the leap days and the years 1900 and 2199
  // stretch the calendar arithmetic.
  const long long moments[] = {0, -1, 951782400 /* 2000-02-29 */, 1709164800 /* 2024-02-29 */, 1766461450,
                               -2208988800 /* 1900-01-01 */, 7258118399 /* 2199-12-31 23:59:59 */};
  // The last zone has a name made of a sign and digits, which needs the angle brackets, and an
  // offset of 13:45 that tests the minutes part.
  for (const char* tz : {"UTC0", kCentralEurope, kUsEastern, "IST-5:30", "<+1345>-13:45"}) {
    Zone(tz);
    for (long long m : moments) {
      const std::string text = FormatDateTime(At(m));
      const auto back = ParseDateTime(text);
      ASSERT_TRUE(back.has_value()) << tz << " " << text;
      EXPECT_EQ(*back, At(m)) << tz << " " << text;
    }
  }
}

// When daylight saving time ends the local hour 02:00-03:00 happens twice; both moments must
// come back as themselves.
TEST_F(DateTimeTest, TheRepeatedHourAtTheEndOfSummerTimeStaysTwoMoments) {
  Zone(kCentralEurope);
  // The two moments are 3600 seconds apart yet share their local fields, so only the offset can
  // tell them apart.
  const TP first = At(1729989000);   // 2024-10-27 00:30 UTC, 02:30 summer time
  const TP second = At(1729992600);  // 2024-10-27 01:30 UTC, 02:30 winter time
  EXPECT_EQ(FormatDateTime(first), "10/27/2024 02:30:00 +02:00");
  EXPECT_EQ(FormatDateTime(second), "10/27/2024 02:30:00 +01:00");
  EXPECT_EQ(ParseDateTime(FormatDateTime(first)), first);
  EXPECT_EQ(ParseDateTime(FormatDateTime(second)), second);
}

TEST_F(DateTimeTest, ATextWithoutOffsetIsLocalTime) {
  Zone(kCentralEurope);
  EXPECT_EQ(ParseDateTime("12/23/2025 04:44:10"), At(1766461450));
  // One-digit month, day and hour are accepted, though the formatter pads them.
  EXPECT_EQ(ParseDateTime("7/1/2025 3:40:00"), At(1751334000));
  EXPECT_EQ(ParseDateTime("01/01/1970 00:59:59"), At(-1));  // mktime's error value, but a real moment
  Zone("UTC0");
  EXPECT_EQ(ParseDateTime("12/23/2025 03:44:10"), At(1766461450));
  // A text written in another zone keeps its instant.
  EXPECT_EQ(ParseDateTime("12/22/2025 22:44:10 -05:00"), At(1766461450));
}

TEST_F(DateTimeTest, TextsThatAreNotDateTimesGiveNothing) {
  Zone("UTC0");
  const char* bad[] = {
      "",
      "garbage",
      "12/23/2025",
      "12/23/2025 03:44",
      "13/01/2025 00:00:00",
      "00/10/2025 00:00:00",
      "02/30/2025 00:00:00",
      "02/29/2023 00:00:00",
      "12/00/2025 00:00:00",
      "12/23/25 03:44:10",
      "12/23/20255 03:44:10",
      "12/23/2025 24:00:00",
      "12/23/2025 03:60:00",
      "12/23/2025 03:44:60",
      "12/23/2025 03:4:10",
      "123/23/2025 03:44:10",
      " 12/23/2025 03:44:10",
      "12/23/2025 03:44:10 ",
      "12/23/2025T03:44:10",
      "12-23-2025 03:44:10",
      "2025-12-23 03:44:10",
      "12/23/2025 03:44:10Z",
      "12/23/2025 03:44:10 +1",
      "12/23/2025 03:44:10 +01",
      "12/23/2025 03:44:10 +0100",
      "12/23/2025 03:44:10 +24:00",
      "12/23/2025 03:44:10 +01:60",
      "12/23/2025 03:44:10 +01:00 x",
      "+1/23/2025 03:44:10",
      "-1/23/2025 03:44:10",
      "12/23/2025 03:44:10.5",
      "12/31/9999 23:59:59 +00:00",  // beyond what the clock can hold
      "01/01/1000 00:00:00 +00:00",
  };
  for (const char* text : bad) EXPECT_EQ(ParseDateTime(text), std::nullopt) << '"' << text << '"';
  // The explicit length of 20 makes the NUL after the 19 characters part of the text; built from a
  // plain pointer, the view would end before it and parse.
  EXPECT_EQ(ParseDateTime(std::string_view("12/23/2025 03:44:10\0", 20)), std::nullopt);
}

}  // namespace
}  // namespace engine
