#pragma once
// Every key the game keeps in the preference store, with its encoding and the default its
// readers pass. Keys that end in a number get it in plain decimal ("StarLevel" + 12 gives
// "StarLevel12"); keys that end in a mode get the mode's name ("TotalUnlockedLevel_Normal").
// Flags are integers where 1 means yes. Date-times are texts (StoredDateTime), lists are
// comma-separated texts (StoredList).
#include <string>

namespace game {

// The kinds of round (Normal, Challenge, Event) and the challenges (TimeLimit, ShotTheBottle,
// HardestPuzzle). Declared here without their values so that every user of the keys does not
// pull in the enumerations' header.
enum class GameMode;
enum class ChallengeMode;

struct PrefKeys {
  // ---- level progress (normal chapters) ----
  static constexpr const char* kCurrentLevel = "CurrentLevel";  // int, 0: highest level passed
  static std::string StarLevel(int level);                       // int, absent = never won
  static std::string LevelState(int level);                      // int, 0 / 1 skipped / 2 won
  static constexpr const char* kTotalSkip = "TotalSkip";         // int, 0
  static constexpr const char* kLevelFinished = "LevelFinished"; // int, 0
  static std::string TotalUnlockedLevel(GameMode mode);          // int, 1 for Normal, else 0
  static std::string SelectedLevel(GameMode mode);               // int, written only
  static constexpr const char* kTotalPlayTime = "Total_PlayTime";  // int, 0
  static constexpr const char* kLastTime = "Last_Time";            // date-time, written only

  // ---- chapters and premium chapters ----
  static std::string Chapter(int chapter);         // int, 1: 0 unlocked, 1 locked, 2 premium
  static std::string ChapterPremium(int chapter);  // int, 0: 1 marks a premium chapter
  static constexpr const char* kCurrentPremiumChapter = "CurrentPremiumChapter";  // int, 6
  static std::string AutoUnlockPremiumChapter(int chapter);  // date-time, absent
  static constexpr const char* kPremiumCountdown = "noti_time_premiumchapter_countdown";  // date-time, now
  // float: seconds left of the running countdown; default the chapter's wait in minutes x 60
  static constexpr const char* kPremiumCountdownTime = "noti_time_premiumchapter_countdown_time";

  // ---- challenges and endless mode ----
  static constexpr const char* kCurrentLevelTimeLimit = "CurrentLevelTimeLimit";          // int, 1
  static constexpr const char* kCurrentLevelShotTheBottle = "CurrentLevelShotTheBottle";  // int, 1
  static constexpr const char* kCurrentLevelHardestPuzzle = "CurrentLevelHardestPuzzle";  // int, 1
  static const char* ChallengeLevel(ChallengeMode mode);  // the one of the three above
  static constexpr const char* kScoreEndless = "scoreEndless";                            // int, 0

  // ---- coins and skins ----
  static constexpr const char* kCoin = "Coin";  // int, 0
  static std::string Skin(int id);              // int, 0: 1 = owned
  static std::string SkinCup(int id);           // int, 0: 1 = owned
  static constexpr const char* kCurrentSkin = "CurrentSkin";        // int, 0
  static constexpr const char* kCurrentSkinCup = "CurrentSkinCup";  // int, 0

  // ---- settings ----
  static constexpr const char* kSound = "Sound";               // int, 1
  static constexpr const char* kSfx = "Sfx";                   // int, 1
  static constexpr const char* kVibra = "Vibra";               // int, 1
  static constexpr const char* kLanguage = "Language_Key";     // int, 0

  // ---- tutorials and prompts ----
  static constexpr const char* kTut2 = "Tut2";                      // int, 0
  static constexpr const char* kTut3 = "Tut3";                      // int, 0
  static constexpr const char* kTutBlock = "TutBlock";              // int, 0
  static constexpr const char* kRate = "Rate";                      // int, 0: non-zero = rated
  static std::string RateIn(int level);                             // int, 0
  static constexpr const char* kUpdateEveryWeek = "update_everyweek";  // int, 0

  // ---- remotely tuned values (written by the ads and analytics service) ----
  static constexpr const char* kChapterPremiumStart = "chapter_premium_start";  // int
  static constexpr int kDefaultChapterPremiumStart = 6;
  static constexpr const char* kPremiumWaits = "noti_time_premiumchapter";  // list of doubles, minutes
  static constexpr const char* kDefaultPremiumWaits = "1,2,5,10,15,30,45,60,120,240,480,1200";
  static constexpr const char* kLevelShowRate = "level_show_rate";  // list of ints
  static constexpr const char* kDefaultLevelShowRate = "5,10";
  static constexpr const char* kUnlockChallengeMode = "UnlockChallengeMode";  // int
  static constexpr int kDefaultUnlockChallengeMode = 30;

  // ---- kept by the ads and analytics service ----
  static constexpr const char* kTimeToShowAds = "TimeToShowAds";  // date-time
  static constexpr const char* kAdSettingLevel = "AdSetting_level";  // list of ints
  static constexpr const char* kDefaultAdSettingLevel = "3,15,35,60,100";
  static constexpr const char* kAdSettingPlay = "AdSetting_play";  // list of ints
  static constexpr const char* kDefaultAdSettingPlay = "3,2,2,2,2";
  static constexpr const char* kAdSettingTimeNormal = "AdSetting_time_normal";  // list of ints, seconds
  static constexpr const char* kDefaultAdSettingTimeNormal = "60,55,50,48,45";
  static constexpr const char* kAdSettingTimeReward = "AdSetting_time_reward";  // int, seconds
  static constexpr int kDefaultAdSettingTimeReward = 15;
  static constexpr const char* kCountGameToShowAds = "CountGameToShowAds";  // int
  static constexpr const char* kCountSession = "CountSession";              // int
  // text, "_internet" or "_no_internet"; the chapter in three digits ("001")
  static std::string InternetChapter(int chapter);  // the chapter in three digits, "InternetChapter006"
  // At least three digits, as analytics names and these keys write levels and chapters: 7 -> "007".
  static std::string ThreeDigits(int n);
  static constexpr const char* kDefaultInternetChapter = "_internet";
};

}  // namespace game
