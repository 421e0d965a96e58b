#pragma once
// Lists kept in the preference store as comma-separated text ("3,15,35"). Some of them are
// written by the remote configuration, so a stored text may not be a list at all: the reader
// then gets its default list, and the bad text is reported once per key and text
// (ReportUnreadablePref), instead of stopping the game.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct StoredList {
  // Each element, split on ",", may have spaces around it; an empty element, or anything
  // else that is not a whole decimal number (of 32 bits) or a finite decimal number, makes
  // the whole text unreadable.
  static std::optional<std::vector<int>> ParseInts(std::string_view text);
  static std::optional<std::vector<double>> ParseDoubles(std::string_view text);

  // The list under `key`, or the list `defaultText` when the key is absent, holds no text or
  // does not parse.
  static std::vector<int> ReadInts(std::string_view key, std::string_view defaultText);
  static std::vector<double> ReadDoubles(std::string_view key, std::string_view defaultText);
};

}  // namespace game
