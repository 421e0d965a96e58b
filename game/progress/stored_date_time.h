#pragma once
// Date-times kept in the preference store as text (engine FormatDateTime / ParseDateTime).
// A stored text that is not a date-time (written by hand or by another version) is reported
// once per key and text, and the reader gets its default instead of failing.
#include <optional>
#include <string_view>

#include "engine/platform/wall_clock.h"

namespace game {

struct StoredDateTime {
  using time_point = engine::WallClock::time_point;

  // The moment under `key`; nullopt when the key is absent, holds no text or does not parse.
  static std::optional<time_point> Read(std::string_view key);
  static time_point Read(std::string_view key, time_point defaultValue);

  // Stores the moment as text; returns it.
  static time_point Write(std::string_view key, time_point moment);
};

}  // namespace game
