/*
 * Decides from prefs and the wall clock whether an interstitial may be shown. CountRound raises
 * the stored round count and Start, MarkShown and MarkRewarded move the stored reference moment;
 * IsDue reads both without changing them. The hold is kept in the object and ends with it, while
 * the count and the moment stay in the prefs.
 */
#include "game/services/interstitial_schedule.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/prefs/player_prefs.h"
#include "game/progress/pref_keys.h"
#include "game/progress/stored_date_time.h"
#include "game/progress/stored_list.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using engine::WallClock;

WallClock::duration Seconds(double s) {
  return std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(s));
}

int UnlockedNormalLevel() {
  return PlayerPrefs::GetInt(PrefKeys::TotalUnlockedLevel(static_cast<GameMode>(0)), 1);
}

}  // namespace

void InterstitialSchedule::Start() {
  if (!StoredDateTime::Read(PrefKeys::kTimeToShowAds)) StoredDateTime::Write(PrefKeys::kTimeToShowAds, WallClock::Now());
}

bool InterstitialSchedule::IsDue() const {
  const time_point now = WallClock::Now();
  if (now < holdUntil_) return false;
  const auto steps = StoredList::ReadInts(PrefKeys::kAdSettingLevel, PrefKeys::kDefaultAdSettingLevel);
  const auto plays = StoredList::ReadInts(PrefKeys::kAdSettingPlay, PrefKeys::kDefaultAdSettingPlay);
  const auto times = StoredList::ReadInts(PrefKeys::kAdSettingTimeNormal, PrefKeys::kDefaultAdSettingTimeNormal);
  // The three lists are read in parallel by index, so a step counts only when each list has an
  // entry for it.
  const std::size_t usable = std::min({steps.size(), plays.size(), times.size()});
  const int unlocked = UnlockedNormalLevel();
  std::size_t step = usable;
  // Stops at the first level not yet reached, so the levels must ascend. With 3,15,35 and level
  // 14, step ends as 0; with level 2 it stays at `usable`, meaning no step.
  for (std::size_t i = 0; i < usable && steps[i] <= unlocked; ++i) step = i;
  if (step == usable) return false;
  if (PlayerPrefs::GetInt(PrefKeys::kCountGameToShowAds, 0) < plays[step]) return false;
  // Without a readable moment the clock's epoch is used, so the interval counts as long past.
  const time_point reference = StoredDateTime::Read(PrefKeys::kTimeToShowAds, time_point{});
  return now >= reference + Seconds(times[step]);
}

void InterstitialSchedule::MarkShown() {
  PlayerPrefs::SetInt(PrefKeys::kCountGameToShowAds, 0);
  StoredDateTime::Write(PrefKeys::kTimeToShowAds, WallClock::Now());
}

void InterstitialSchedule::MarkRewarded() {
  const int extra = PlayerPrefs::GetInt(PrefKeys::kAdSettingTimeReward, PrefKeys::kDefaultAdSettingTimeReward);
  // The reference may lie in the future: with 15 extra and an interval of 55, the next one is due
  // 70 s from now.
  StoredDateTime::Write(PrefKeys::kTimeToShowAds, WallClock::Now() + Seconds(extra));
}

void InterstitialSchedule::HoldFor(float seconds) {
  // NaN and infinity cannot be converted to a clock duration; an earlier hold stays in force.
  if (!std::isfinite(seconds)) return;
  // Replaces an earlier hold even if that one ran longer; a negative time ends it now.
  holdUntil_ = WallClock::Now() + Seconds(std::max(0.0f, seconds));
}

void InterstitialSchedule::CountRound() {
  PlayerPrefs::SetInt(PrefKeys::kCountGameToShowAds, PlayerPrefs::GetInt(PrefKeys::kCountGameToShowAds, 0) + 1);
}

}  // namespace game
