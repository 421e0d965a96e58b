#pragma once
// When the desktop service shows an interstitial. The stored schedule (remotely tuned) has
// level steps ("AdSetting_level"), and for each step a number of rounds ("AdSetting_play")
// and an interval in seconds ("AdSetting_time_normal"). The step is the last one whose level
// the player has reached ("TotalUnlockedLevel_Normal"); before the first step no
// interstitials are shown. One is due when, at that step, at least the step's number of rounds
// were counted since the last one ("CountGameToShowAds"), the step's interval has passed since
// the schedule's reference moment ("TimeToShowAds"), and no hold (the interstitial timer) is
// running. All times are wall-clock times, so replays that move the clock replay the schedule.
#include "engine/platform/wall_clock.h"

namespace game {

class InterstitialSchedule {
 public:
  using time_point = engine::WallClock::time_point;

  // Stores the reference moment as now when there is none yet (a fresh install waits one
  // interval before its first interstitial).
  void Start();

  bool IsDue() const;

  // An interstitial was shown now: the round count starts again and the interval runs from now.
  void MarkShown();
  // A rewarded advert ran to the end: the next interstitial waits "AdSetting_time_reward"
  // seconds longer.
  void MarkRewarded();
  // Holds interstitials back for `seconds` from now.
  void HoldFor(float seconds);
  void CountRound();

 private:
  time_point holdUntil_{};
};

}  // namespace game
