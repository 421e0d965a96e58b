/*
 * Builds the preference keys that depend on a level, chapter, skin or mode; the fixed ones are
 * constants in the header. Readers and writers must both go through these functions, because a key
 * spelled differently finds nothing and yields the default.
 */
#include "game/progress/pref_keys.h"

#include "game/shared/modes.h"

namespace game {
namespace {

// No padding and no range check: -1 gives "StarLevel-1".
std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

}  // namespace

std::string PrefKeys::StarLevel(int level) { return Numbered("StarLevel", level); }
std::string PrefKeys::LevelState(int level) { return Numbered("LevelState", level); }
std::string PrefKeys::TotalUnlockedLevel(GameMode mode) { return std::string("TotalUnlockedLevel_") + ToString(mode); }
// The mode stands in the middle here, as in "Selected_Challenge_Level", and not at the end.
std::string PrefKeys::SelectedLevel(GameMode mode) { return std::string("Selected_") + ToString(mode) + "_Level"; }
std::string PrefKeys::Chapter(int chapter) { return Numbered("Chapter", chapter); }
std::string PrefKeys::ChapterPremium(int chapter) { return Numbered("ChapterPremium", chapter); }
std::string PrefKeys::AutoUnlockPremiumChapter(int chapter) { return Numbered("AutoUnlockPremiumChapter", chapter); }
std::string PrefKeys::Skin(int id) { return Numbered("Skin", id); }
std::string PrefKeys::SkinCup(int id) { return Numbered("SkinCup", id); }
std::string PrefKeys::RateIn(int level) { return Numbered("Rate_In_", level); }
const char* PrefKeys::ChallengeLevel(ChallengeMode mode) {
  switch (mode) {
    case ChallengeMode::HardestPuzzle: return kCurrentLevelHardestPuzzle;
    case ChallengeMode::ShotTheBottle: return kCurrentLevelShotTheBottle;
    // Leaves the switch for the final return, so a value outside the enumeration also gets the
    // time-limit key.
    case ChallengeMode::TimeLimit: break;
  }
  return kCurrentLevelTimeLimit;
}

std::string PrefKeys::ThreeDigits(int n) {
  const std::string digits = std::to_string(n);
  if (n <= 9) return "00" + digits;
  // Relies on the test above having taken the one-digit numbers: 45 becomes "045", while 120 and
  // 1000 pass through whole.
  if (n <= 99) return "0" + digits;
  return digits;
}

std::string PrefKeys::InternetChapter(int chapter) { return "InternetChapter" + ThreeDigits(chapter); }

}  // namespace game
