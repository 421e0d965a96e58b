/*
 * Maps typed static calls to integer entries in the preference store, with a default for each
 * value that can be read before it was written. The setters replace the stored value without
 * comparing or limiting it.
 */
#include "game/progress/pref_info.h"

#include "engine/prefs/player_prefs.h"
#include "game/progress/stored_date_time.h"

namespace game {

using engine::PlayerPrefs;

int PrefInfo::GetCoin() { return PlayerPrefs::GetInt(PrefKeys::kCoin, 0); }
// Takes the new balance, not a difference: adding 5 coins means reading the balance first and
// storing the sum.
void PrefInfo::SetCoin(int coin) { PlayerPrefs::SetInt(PrefKeys::kCoin, coin); }

int PrefInfo::GetLanguage() { return PlayerPrefs::GetInt(PrefKeys::kLanguage, 0); }
void PrefInfo::SetLanguage(int key) { PlayerPrefs::SetInt(PrefKeys::kLanguage, key); }

int PrefInfo::GetTotalUnlockedLevel(GameMode mode) {
  const bool normal = static_cast<int>(mode) == 0;
  return PlayerPrefs::GetInt(PrefKeys::TotalUnlockedLevel(mode), normal ? 1 : 0);
}

void PrefInfo::SetTotalUnlockedLevel(int total, GameMode mode) {
  PlayerPrefs::SetInt(PrefKeys::TotalUnlockedLevel(mode), total);
}

void PrefInfo::SetSelectedLevel(int level, GameMode mode) { PlayerPrefs::SetInt(PrefKeys::SelectedLevel(mode), level); }

// A lower level replaces a higher one, unlike PrefInfo1::SetCurrentLevel, which only moves up.
void PrefInfo::SetChallengeLevel(ChallengeMode mode, int level) { PlayerPrefs::SetInt(PrefKeys::ChallengeLevel(mode), level); }
int PrefInfo::GetChallengeLevel(ChallengeMode mode) { return PlayerPrefs::GetInt(PrefKeys::ChallengeLevel(mode), 1); }

int PrefInfo::GetChapterPremiumStart() {
  return PlayerPrefs::GetInt(PrefKeys::kChapterPremiumStart, PrefKeys::kDefaultChapterPremiumStart);
}

int PrefInfo::GetTotalPlayTime() { return PlayerPrefs::GetInt(PrefKeys::kTotalPlayTime, 0); }
// Expects the complete total, since nothing is added here.
void PrefInfo::SetTotalPlayTime(int total) { PlayerPrefs::SetInt(PrefKeys::kTotalPlayTime, total); }

engine::WallClock::time_point PrefInfo::SetLastTimePlay(engine::WallClock::time_point time) {
  return StoredDateTime::Write(PrefKeys::kLastTime, time);
}

}  // namespace game
