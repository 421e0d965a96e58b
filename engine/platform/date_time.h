#pragma once
// Date-times as the game stores them in prefs: local time in one fixed, culture-free form,
//   "MM/dd/yyyy HH:mm:ss +hh:mm"   e.g. "12/23/2025 03:44:10 +01:00"
// The trailing UTC offset makes the text name one instant even in the hour that repeats when
// daylight saving time ends, or after the player changes time zone, so reading back what was
// written always gives the same moment (to the second: fractions are dropped).
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/wall_clock.h"

namespace engine {

// The moment in the local time zone, truncated to the second (rounded down, also before 1970).
std::string FormatDateTime(WallClock::time_point moment);

// Reads a text written by FormatDateTime. The offset may be left out ("MM/dd/yyyy HH:mm:ss"),
// and the text is then read as local time. Month, day and hour may have one digit. Anything
// else - a wrong shape, a field out of range, a date that does not exist, a moment the clock
// cannot represent - gives nullopt, and the caller uses its default.
std::optional<WallClock::time_point> ParseDateTime(std::string_view text);

}  // namespace engine
