/*
 * Converts a wall-clock moment to a fixed-form text and back. Formatting floors to whole seconds,
 * asks the C library for local fields and offset, and falls back to UTC fields with a zero offset
 * if that fails. Parsing walks one cursor through the text with ReadNumber and Expect, checks the
 * fields, then takes one of two ways: a text that ends after the seconds goes through mktime,
 * while one with an offset is worked out by calendar arithmetic, independent of the local zone.
 * Both ways end in FromSysSeconds, which turns down moments the clock's ticks cannot hold.
 */
#include "engine/platform/date_time.h"

#include <cstdio>
#include <ctime>

namespace engine {
namespace {

using std::chrono::seconds;
using std::chrono::sys_seconds;

// Reads between minDigits and maxDigits decimal digits at text[pos], moving pos past them.
std::optional<int> ReadNumber(std::string_view text, std::size_t& pos, int minDigits, int maxDigits) {
  // A digit beyond maxDigits stays unread for the next Expect to reject. The callers read four
  // digits at most, so value cannot overflow.
  int value = 0;
  int digits = 0;
  while (pos < text.size() && digits < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++digits;
  }
  if (digits < minDigits) return std::nullopt;
  return value;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

std::optional<WallClock::time_point> FromSysSeconds(sys_seconds s) {
  using Ticks = WallClock::duration;
  // The range check works in whole seconds, because the cast to finer ticks multiplies the count
  // and could overflow before it could be tested.
  const auto limit = std::chrono::duration_cast<seconds>(Ticks::max()).count();
  if (s.time_since_epoch().count() > limit || s.time_since_epoch().count() < -limit) return std::nullopt;
  return WallClock::time_point(std::chrono::duration_cast<Ticks>(s.time_since_epoch()));
}

}  // namespace

std::string FormatDateTime(WallClock::time_point moment) {
  // Rounding toward zero would turn 1 ms before 1970 into second 0; floor gives -1.
  const sys_seconds secs = std::chrono::floor<seconds>(moment);
  const std::time_t t = static_cast<std::time_t>(secs.time_since_epoch().count());
  std::tm local{};
  long offset = 0;
  int year, month, day, hour, minute, second;
  if (localtime_r(&t, &local) != nullptr) {
    offset = local.tm_gmtoff;
    year = local.tm_year + 1900;
    month = local.tm_mon + 1;
    day = local.tm_mday;
    hour = local.tm_hour;
    minute = local.tm_min;
    second = local.tm_sec;
  } else {
    // No local conversion for this moment: write it in UTC, which the offset says.
    const auto days = std::chrono::floor<std::chrono::days>(secs);
    const std::chrono::year_month_day ymd(days);
    // days is floored too, so the remainder is not negative: for -1 s, days is -1 and 86399 s
    // remain, which is 23:59:59.
    const std::chrono::hh_mm_ss<seconds> hms(secs - days);
    year = static_cast<int>(ymd.year());
    month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    hour = static_cast<int>(hms.hours().count());
    minute = static_cast<int>(hms.minutes().count());
    second = static_cast<int>(hms.seconds().count());
  }
  // The sign is split off so that it is printed once and both divisions work on a positive number:
  // -12600 gives '-', 3 and 30, so "-03:30".
  const char sign = offset < 0 ? '-' : '+';
  const long absOffset = offset < 0 ? -offset : offset;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d %c%02ld:%02ld", month, day, year, hour,
                minute, second, sign, absOffset / 3600, (absOffset / 60) % 60);
  return buffer;
}

std::optional<WallClock::time_point> ParseDateTime(std::string_view text) {
  std::size_t pos = 0;
  const auto month = ReadNumber(text, pos, 1, 2);
  if (!month || !Expect(text, pos, '/')) return std::nullopt;
  const auto day = ReadNumber(text, pos, 1, 2);
  if (!day || !Expect(text, pos, '/')) return std::nullopt;
  const auto year = ReadNumber(text, pos, 4, 4);
  if (!year || !Expect(text, pos, ' ')) return std::nullopt;
  const auto hour = ReadNumber(text, pos, 1, 2);
  if (!hour || !Expect(text, pos, ':')) return std::nullopt;
  const auto minute = ReadNumber(text, pos, 2, 2);
  if (!minute || !Expect(text, pos, ':')) return std::nullopt;
  const auto second = ReadNumber(text, pos, 2, 2);
  if (!second) return std::nullopt;

  const std::chrono::year_month_day ymd{std::chrono::year(*year),
                                        std::chrono::month(static_cast<unsigned>(*month)),
                                        std::chrono::day(static_cast<unsigned>(*day))};
  // Lower bounds need no test for the time fields, since ReadNumber accepts no sign.
  if (!ymd.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;

  if (pos == text.size()) {
    // No offset: local time, daylight saving decided by the time zone rules.
    std::tm local{};
    local.tm_year = *year - 1900;
    local.tm_mon = *month - 1;
    local.tm_mday = *day;
    local.tm_hour = *hour;
    local.tm_min = *minute;
    local.tm_sec = *second;
    local.tm_isdst = -1;
    // mktime rewrites its argument with normalised fields, so the request is kept apart for the
    // comparison below.
    const std::tm asked = local;
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) {
      // -1 is also a real moment (one second before 1970 UTC): tell it from a failure.
      std::tm check{};
      // In a zone at +01:00, 01/01/1970 00:59:59 yields -1, and converting -1 back gives the same
      // date, hour and minute, so it is accepted.
      if (localtime_r(&t, &check) == nullptr || check.tm_year != asked.tm_year || check.tm_mon != asked.tm_mon ||
          check.tm_mday != asked.tm_mday || check.tm_hour != asked.tm_hour || check.tm_min != asked.tm_min) {
        return std::nullopt;
      }
    }
    return FromSysSeconds(sys_seconds(seconds(t)));
  }

  // Expect moves pos past the space, so the bounds test must come after it and before text[pos] is
  // read.
  if (!Expect(text, pos, ' ') || pos >= text.size() || (text[pos] != '+' && text[pos] != '-')) return std::nullopt;
  const int sign = text[pos] == '-' ? -1 : 1;
  ++pos;
  const auto offsetHours = ReadNumber(text, pos, 2, 2);
  if (!offsetHours || !Expect(text, pos, ':')) return std::nullopt;
  const auto offsetMinutes = ReadNumber(text, pos, 2, 2);
  if (!offsetMinutes || pos != text.size() || *offsetHours > 23 || *offsetMinutes > 59) return std::nullopt;

  const sys_seconds localAsUtc = std::chrono::sys_days(ymd) + std::chrono::hours(*hour) +
                                 std::chrono::minutes(*minute) + seconds(*second);
  // The sign covers hours and minutes together: "-05:30" is minus 330 minutes.
  const seconds offset = sign * (std::chrono::hours(*offsetHours) + std::chrono::minutes(*offsetMinutes));
  // Local time is UTC plus offset, so the offset is subtracted: 22:44:10 -05:00 becomes 03:44:10
  // UTC the next day.
  return FromSysSeconds(localAsUtc - offset);
}

}  // namespace engine
