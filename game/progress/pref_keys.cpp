#include "game/progress/pref_keys.h"

namespace game {
namespace {

std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

// At least three digits, as analytics names write levels and chapters: 7 -> "007".
std::string ThreeDigits(int n) {
  const std::string digits = std::to_string(n);
  if (n <= 9) return "00" + digits;
  if (n <= 99) return "0" + digits;
  return digits;
}

}  // namespace

std::string PrefKeys::StarLevel(int level) { return Numbered("StarLevel", level); }
std::string PrefKeys::LevelState(int level) { return Numbered("LevelState", level); }
std::string PrefKeys::TotalUnlockedLevel(GameMode mode) { return "TotalUnlockedLevel_" + ModeName(mode); }
std::string PrefKeys::SelectedLevel(GameMode mode) { return "Selected_" + ModeName(mode) + "_Level"; }
std::string PrefKeys::Chapter(int chapter) { return Numbered("Chapter", chapter); }
std::string PrefKeys::ChapterPremium(int chapter) { return Numbered("ChapterPremium", chapter); }
std::string PrefKeys::AutoUnlockPremiumChapter(int chapter) { return Numbered("AutoUnlockPremiumChapter", chapter); }
std::string PrefKeys::Skin(int id) { return Numbered("Skin", id); }
std::string PrefKeys::SkinCup(int id) { return Numbered("SkinCup", id); }
std::string PrefKeys::RateIn(int level) { return Numbered("Rate_In_", level); }
std::string PrefKeys::InternetChapter(int chapter) { return "InternetChapter" + ThreeDigits(chapter); }

std::string PrefKeys::ModeName(GameMode mode) {
  const int value = static_cast<int>(mode);
  switch (value) {
    case 0:
      return "Normal";
    case 1:
      return "Challenge";
    case 2:
      return "Event";
  }
  return std::to_string(value);
}

}  // namespace game
