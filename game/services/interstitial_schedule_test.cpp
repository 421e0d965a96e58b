/*
 * Runs the schedule on in-memory prefs and a frozen clock, so that time passes only through
 * Advance. The tests follow the usual order: set the unlocked level, call Start for the reference
 * moment, count rounds, advance, then ask IsDue. They write the prefs by their literal key names,
 * which also pins those names.
 */
#include "game/services/interstitial_schedule.h"

#include <gtest/gtest.h>

#include "engine/prefs/player_prefs.h"
#include "game/progress/stored_date_time.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using engine::WallClock;

class InterstitialScheduleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::OpenInMemory();
    // A fixed moment makes the interval limits exact to the second.
    WallClock::Freeze(WallClock::time_point(std::chrono::seconds(1766461450)));
  }
  void TearDown() override {
    // The clock and the prefs are shared by the whole process, so both are put back for the next
    // test.
    WallClock::Reset();
    PlayerPrefs::Close();
  }
  void Rounds(int n) {
    for (int i = 0; i < n; ++i) schedule.CountRound();
  }
  InterstitialSchedule schedule;
};

TEST_F(InterstitialScheduleTest, FollowsTheStepOfTheUnlockedLevel) {
  // Defaults: steps 3,15,35,60,100; rounds 3,2,2,2,2; seconds 60,55,50,48,45.
  struct Case {
    int unlocked;
    int rounds;
    // Time between Start and the question. The limit itself is due: level 3 is due at 60 s and not
    // at 59.
    double seconds;
    bool due;
  } cases[] = {
      {1, 10, 1000, false},  // before the first step: never
      {2, 10, 1000, false},  {3, 3, 60, true},  {3, 2, 60, false}, {3, 3, 59, false},
      {14, 3, 60, true},     {15, 2, 55, true}, {15, 2, 54, false}, {100, 2, 45, true},
      {180, 2, 45, true},    {180, 1, 45, false},
  };
  for (const Case& c : cases) {
    // Removes the reference moment as well; otherwise Start would keep the one of the case before.
    // The schedule object is reused, which works because no case sets a hold.
    PlayerPrefs::DeleteAll();
    WallClock::Freeze(WallClock::time_point(std::chrono::seconds(1766461450)));
    PlayerPrefs::SetInt("TotalUnlockedLevel_Normal", c.unlocked);
    schedule.Start();
    Rounds(c.rounds);
    WallClock::Advance(c.seconds);
    EXPECT_EQ(schedule.IsDue(), c.due) << "level " << c.unlocked << ", " << c.rounds << " rounds, " << c.seconds
                                       << " s";
  }
}

TEST_F(InterstitialScheduleTest, ShowingRestartsTheCountAndTheInterval) {
  // Level 20 falls in the step that starts at 15: two rounds and 55 s.
  PlayerPrefs::SetInt("TotalUnlockedLevel_Normal", 20);
  schedule.Start();
  Rounds(2);
  WallClock::Advance(55);
  ASSERT_TRUE(schedule.IsDue());
  schedule.MarkShown();
  EXPECT_EQ(PlayerPrefs::GetInt("CountGameToShowAds"), 0);
  Rounds(2);
  // The rounds are there again, but no time has passed since MarkShown.
  EXPECT_FALSE(schedule.IsDue());
  WallClock::Advance(55);
  EXPECT_TRUE(schedule.IsDue());
}

TEST_F(InterstitialScheduleTest, TheTimerAndARewardHoldInterstitialsBack) {
  PlayerPrefs::SetInt("TotalUnlockedLevel_Normal", 20);
  schedule.Start();
  // More than the two rounds needed, so that time alone decides below.
  Rounds(5);
  WallClock::Advance(100);
  schedule.HoldFor(30);
  EXPECT_FALSE(schedule.IsDue());
  WallClock::Advance(30);
  // The hold is over at exactly 30 s, because IsDue refuses only while now is before its end.
  EXPECT_TRUE(schedule.IsDue());

  schedule.MarkRewarded();  // the interval now runs from 15 s ahead
  WallClock::Advance(55);
  EXPECT_FALSE(schedule.IsDue());
  WallClock::Advance(15);
  // 55 + 15 = 70 s after the reward, the first due moment. The five rounds still count, since a
  // reward does not reset them.
  EXPECT_TRUE(schedule.IsDue());
}

TEST_F(InterstitialScheduleTest, TunedAndBrokenSchedules) {
  PlayerPrefs::SetInt("TotalUnlockedLevel_Normal", 5);
  PlayerPrefs::SetString("AdSetting_level", "1,4");
  PlayerPrefs::SetString("AdSetting_play", "1");  // shorter list: only the first step is usable
  PlayerPrefs::SetString("AdSetting_time_normal", "10,5");
  schedule.Start();
  Rounds(1);
  WallClock::Advance(10);
  // Level 5 has reached both levels of the list, yet the first step applies: one round and 10 s.
  EXPECT_TRUE(schedule.IsDue());

  PlayerPrefs::SetString("AdSetting_play", "one,two");  // unreadable: the default 3,2,2,2,2
  // With five default plays both steps are usable again, so level 5 moves to the second: two
  // rounds and 5 s. One round is counted so far, and the next one makes it due.
  EXPECT_FALSE(schedule.IsDue());
  Rounds(1);
  EXPECT_TRUE(schedule.IsDue());

  PlayerPrefs::SetString("TimeToShowAds", "not a date");  // read as long ago
  EXPECT_TRUE(schedule.IsDue());
}

TEST_F(InterstitialScheduleTest, StartKeepsAnExistingReferenceMoment) {
  // An hour back, so a Start that overwrote the moment with now would be noticed.
  const auto earlier = WallClock::Now() - std::chrono::hours(1);
  StoredDateTime::Write("TimeToShowAds", earlier);
  schedule.Start();
  EXPECT_EQ(StoredDateTime::Read("TimeToShowAds"), earlier);
}

}  // namespace
}  // namespace game
