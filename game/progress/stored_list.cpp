/*
 * Turns comma-separated text into number lists. The public functions pick the element type and
 * pass to shared templates: ReadList fetches the text, ParseList splits it and ParseElement
 * converts each piece. One bad element rejects the whole text, so a caller gets the complete
 * stored list or the default, never a mixture.
 */
#include "game/progress/stored_list.h"

#include <charconv>
#include <type_traits>
#include <cmath>
#include <utility>

#include "engine/prefs/player_prefs.h"
#include "game/progress/unreadable_pref.h"

namespace game {
namespace {

// Strips only spaces and tabs; a line break stays and makes the element unreadable.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Reads one element completely, or nothing. A leading '+' is allowed, as in "+5".
template <typename T>
std::optional<T> ParseElement(std::string_view element) {
  element = Trim(element);
  // std::from_chars accepts no leading plus, so it is removed here. In "+-3" it is kept, so the
  // text fails instead of reading as -3.
  if (element.size() > 1 && element.front() == '+' && element[1] != '-') element.remove_prefix(1);
  if (element.empty()) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(element.data(), element.data() + element.size(), value);
  // The end check refuses leftovers: as an int, "1.5" stops at the point and "0x10" at the x.
  if (error != std::errc() || end != element.data() + element.size()) return std::nullopt;
  // std::from_chars reads "nan" and "inf" as valid floating-point values.
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

template <typename T>
std::optional<std::vector<T>> ParseList(std::string_view text) {
  std::vector<T> values;
  for (;;) {
    const std::size_t comma = text.find(',');
    const auto value = ParseElement<T>(text.substr(0, comma));
    if (!value) return std::nullopt;
    values.push_back(*value);
    // Must come before the next line, since npos + 1 wraps to 0 and the loop would never advance.
    // After "5," an empty rest remains and is refused on the next pass.
    if (comma == std::string_view::npos) return values;
    text.remove_prefix(comma + 1);
  }
}


template <typename T>
std::vector<T> ReadList(std::string_view key, std::string_view defaultText) {
  if (const auto text = engine::PlayerPrefs::Store().GetString(key)) {
    if (auto values = ParseList<T>(*text)) return std::move(*values);
    ReportUnreadablePref(key, *text, "a comma-separated list of numbers");
  }
  // A default that does not parse gives an empty list, without a report.
  return ParseList<T>(defaultText).value_or(std::vector<T>{});
}

}  // namespace

std::optional<std::vector<int>> StoredList::ParseInts(std::string_view text) { return ParseList<int>(text); }

std::optional<std::vector<double>> StoredList::ParseDoubles(std::string_view text) {
  return ParseList<double>(text);
}

std::vector<int> StoredList::ReadInts(std::string_view key, std::string_view defaultText) {
  return ReadList<int>(key, defaultText);
}

std::vector<double> StoredList::ReadDoubles(std::string_view key, std::string_view defaultText) {
  return ReadList<double>(key, defaultText);
}

}  // namespace game
