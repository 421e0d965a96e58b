#pragma once
// Stored progress reached through static calls: coins, language, per-mode level counters and
// the last play time. Every call reads or writes the preference store at once.
#include "engine/platform/wall_clock.h"
#include "game/progress/pref_keys.h"

namespace game {

class PrefInfo {
 public:
  static int GetCoin();
  static void SetCoin(int coin);

  // The selected language, a value of the localisation's Language enumeration.
  static int GetLanguage();
  static void SetLanguage(int key);

  // The number of the level of the round most recently won in `mode` (1 for Normal, 0 for
  // the other modes when nothing is stored). The setter stores unconditionally.
  static int GetTotalUnlockedLevel(GameMode mode);
  static void SetTotalUnlockedLevel(int total, GameMode mode);

  static void SetSelectedLevel(int level, GameMode mode);

  // Where a challenge goes on: its next level, stored when one of its rounds is won.
  static void SetChallengeLevel(ChallengeMode mode, int level);
  // The next level of a challenge; 1 before its first win.
  static int GetChallengeLevel(ChallengeMode mode);

  // The first premium chapter, as tuned remotely (6 when nothing is stored).
  static int GetChapterPremiumStart();

  static int GetTotalPlayTime();
  static void SetTotalPlayTime(int total);

  // Stores the moment the latest round began; returns it.
  static engine::WallClock::time_point SetLastTimePlay(engine::WallClock::time_point time);
};

}  // namespace game
