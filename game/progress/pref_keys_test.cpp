/*
 * Pins the exact text of the preference keys, first the ones built from a number or mode, then the
 * fixed constants. Saved games are found by these texts, so a changed key would make existing
 * progress read as its default. The expected texts are written out as literals and not derived
 * from the code under test.
 */
#include "game/progress/pref_keys.h"

#include <gtest/gtest.h>

#include "game/shared/modes.h"

namespace game {
namespace {

// Covers plain numbering with one to three digits, the mode at the end and in the middle of a key,
// and the padded chapter form, where 1, 45 and 120 become 001, 045 and 120. The -1 row shows that
// a sign is simply carried into the key. The enumerators come from modes.h, since the key header
// only declares the enumerations.
TEST(PrefKeys, NumberedAndModeKeysAreWrittenAsTheSavedDataExpects) {
  struct Case {
    std::string key;
    const char* expected;
  } cases[] = {
      {PrefKeys::StarLevel(12), "StarLevel12"},
      {PrefKeys::StarLevel(1), "StarLevel1"},
      {PrefKeys::LevelState(180), "LevelState180"},
      {PrefKeys::TotalUnlockedLevel(GameMode::Normal), "TotalUnlockedLevel_Normal"},
      {PrefKeys::TotalUnlockedLevel(GameMode::Challenge), "TotalUnlockedLevel_Challenge"},
      {PrefKeys::TotalUnlockedLevel(GameMode::Event), "TotalUnlockedLevel_Event"},
      {PrefKeys::SelectedLevel(GameMode::Normal), "Selected_Normal_Level"},
      {PrefKeys::SelectedLevel(GameMode::Challenge), "Selected_Challenge_Level"},
      {PrefKeys::Chapter(6), "Chapter6"},
      {PrefKeys::ChapterPremium(15), "ChapterPremium15"},
      {PrefKeys::AutoUnlockPremiumChapter(7), "AutoUnlockPremiumChapter7"},
      {PrefKeys::Skin(0), "Skin0"},
      {PrefKeys::SkinCup(3), "SkinCup3"},
      {PrefKeys::RateIn(10), "Rate_In_10"},
      {PrefKeys::InternetChapter(1), "InternetChapter001"},
      {PrefKeys::InternetChapter(45), "InternetChapter045"},
      {PrefKeys::InternetChapter(120), "InternetChapter120"},
      {PrefKeys::StarLevel(-1), "StarLevel-1"},
  };
  // The key is a std::string, so this compares characters although the other side is a pointer.
  for (const Case& c : cases) EXPECT_EQ(c.key, c.expected);
}

// The spelling is uneven ("scoreEndless", "Language_Key", "update_everyweek") and has to stay so.
// Three keys share the start "noti_time_premiumchapter" yet hold different things: a list of
// waits, a date-time and a float. A new fixed key needs its own row here.
TEST(PrefKeys, FixedKeysKeepTheirStoredNames) {
  struct Case {
    const char* key;
    const char* expected;
  } cases[] = {
      {PrefKeys::kCurrentLevel, "CurrentLevel"},
      {PrefKeys::kTotalSkip, "TotalSkip"},
      {PrefKeys::kLevelFinished, "LevelFinished"},
      {PrefKeys::kTotalPlayTime, "Total_PlayTime"},
      {PrefKeys::kLastTime, "Last_Time"},
      {PrefKeys::kCurrentPremiumChapter, "CurrentPremiumChapter"},
      {PrefKeys::kPremiumCountdown, "noti_time_premiumchapter_countdown"},
      {PrefKeys::kPremiumCountdownTime, "noti_time_premiumchapter_countdown_time"},
      {PrefKeys::kCurrentLevelTimeLimit, "CurrentLevelTimeLimit"},
      {PrefKeys::kCurrentLevelShotTheBottle, "CurrentLevelShotTheBottle"},
      {PrefKeys::kCurrentLevelHardestPuzzle, "CurrentLevelHardestPuzzle"},
      {PrefKeys::kScoreEndless, "scoreEndless"},
      {PrefKeys::kCoin, "Coin"},
      {PrefKeys::kCurrentSkin, "CurrentSkin"},
      {PrefKeys::kCurrentSkinCup, "CurrentSkinCup"},
      {PrefKeys::kSound, "Sound"},
      {PrefKeys::kSfx, "Sfx"},
      {PrefKeys::kVibra, "Vibra"},
      {PrefKeys::kLanguage, "Language_Key"},
      {PrefKeys::kTut2, "Tut2"},
      {PrefKeys::kTut3, "Tut3"},
      {PrefKeys::kTutBlock, "TutBlock"},
      {PrefKeys::kRate, "Rate"},
      {PrefKeys::kUpdateEveryWeek, "update_everyweek"},
      {PrefKeys::kChapterPremiumStart, "chapter_premium_start"},
      {PrefKeys::kPremiumWaits, "noti_time_premiumchapter"},
      {PrefKeys::kLevelShowRate, "level_show_rate"},
      {PrefKeys::kUnlockChallengeMode, "UnlockChallengeMode"},
      {PrefKeys::kTimeToShowAds, "TimeToShowAds"},
      {PrefKeys::kAdSettingLevel, "AdSetting_level"},
      {PrefKeys::kAdSettingPlay, "AdSetting_play"},
      {PrefKeys::kAdSettingTimeNormal, "AdSetting_time_normal"},
      {PrefKeys::kAdSettingTimeReward, "AdSetting_time_reward"},
      {PrefKeys::kCountGameToShowAds, "CountGameToShowAds"},
      {PrefKeys::kCountSession, "CountSession"},
  };
  // Both sides are C strings, so EXPECT_STREQ is needed; EXPECT_EQ would compare the addresses.
  for (const Case& c : cases) EXPECT_STREQ(c.key, c.expected);
}

}  // namespace
}  // namespace game
