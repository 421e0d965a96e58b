/*
 * Moves date-times between the preference store and their text form, with the defaulting reader
 * built on the optional one.
 */
#include "game/progress/stored_date_time.h"

#include "engine/platform/date_time.h"
#include "engine/prefs/player_prefs.h"
#include "game/progress/unreadable_pref.h"

namespace game {

std::optional<StoredDateTime::time_point> StoredDateTime::Read(std::string_view key) {
  const auto text = engine::PlayerPrefs::Store().GetString(key);
  // An absent key is normal, so it returns before the report below.
  if (!text) return std::nullopt;
  const auto moment = engine::ParseDateTime(*text);
  if (!moment) ReportUnreadablePref(key, *text, "a date-time");
  return moment;
}

StoredDateTime::time_point StoredDateTime::Read(std::string_view key, time_point defaultValue) {
  return Read(key).value_or(defaultValue);
}

StoredDateTime::time_point StoredDateTime::Write(std::string_view key, time_point moment) {
  // The text drops fractions of a second, but the returned moment keeps them.
  engine::PlayerPrefs::SetString(key, engine::FormatDateTime(moment));
  return moment;
}

}  // namespace game
