#pragma once
// The languages the interface can be shown in, stored as their number under "Language_Key".
// A language's table is <its enumerator's name>_Language_Data.json.
#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class Language { EN = 0, CN = 1, JP = 2, KOR = 3, DU = 4 };

inline constexpr int kLanguageCount = 5;

// The enumerator's name ("KOR"), which names the table file.
constexpr std::string_view LanguageName(Language language) {
  constexpr std::array<std::string_view, kLanguageCount> names{"EN", "CN", "JP", "KOR", "DU"};
  return names[static_cast<size_t>(language)];
}

// The language as its speakers write it, for the language button.
constexpr std::string_view LanguageNativeName(Language language) {
  constexpr std::array<std::string_view, kLanguageCount> names{"English", "中文", "日本語", "한국어", "Nederlands"};
  return names[static_cast<size_t>(language)];
}

// The language of a stored number; none when the number is not one.
constexpr std::optional<Language> LanguageFromKey(int key) {
  if (key < 0 || key >= kLanguageCount) return std::nullopt;
  return static_cast<Language>(key);
}

}  // namespace game
