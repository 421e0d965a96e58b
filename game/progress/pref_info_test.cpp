/*
 * Checks the static PrefInfo accessors against an in-memory store: first the defaults on an empty
 * store, then the exact keys that the setters write, and last the text form of the last play time.
 */
#include "game/progress/pref_info.h"

#include <gtest/gtest.h>

#include "engine/platform/date_time.h"
#include "engine/prefs/player_prefs.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// Makes a mode from its number, since the header with the enumerators is not included here. In the
// checks below 0 ends up in the Normal key and 1 in the Challenge key.
GameMode Mode(int value) { return static_cast<GameMode>(value); }

class PrefInfoTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::OpenInMemory(); }
  void TearDown() override { PlayerPrefs::Close(); }
};

TEST_F(PrefInfoTest, DefaultsOnAFreshInstall) {
  EXPECT_EQ(PrefInfo::GetCoin(), 0);
  EXPECT_EQ(PrefInfo::GetLanguage(), 0);
  EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(Mode(0)), 1);
  EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(Mode(1)), 0);
  EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(Mode(2)), 0);
  EXPECT_EQ(PrefInfo::GetTotalPlayTime(), 0);
}

TEST_F(PrefInfoTest, WritesGoToTheirKeys) {
  PrefInfo::SetCoin(250);
  PrefInfo::SetLanguage(3);
  PrefInfo::SetTotalUnlockedLevel(9, Mode(0));
  PrefInfo::SetTotalUnlockedLevel(4, Mode(1));
  PrefInfo::SetTotalUnlockedLevel(2, Mode(0));  // may go down
  PrefInfo::SetSelectedLevel(7, Mode(1));
  PrefInfo::SetTotalPlayTime(12);
  // Read by literal key, because a getter and setter sharing the same wrong key would still agree
  // with each other.
  EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 250);
  EXPECT_EQ(PlayerPrefs::GetInt("Language_Key"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalUnlockedLevel_Normal"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalUnlockedLevel_Challenge"), 4);
  EXPECT_EQ(PlayerPrefs::GetInt("Selected_Challenge_Level"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("Total_PlayTime"), 12);
  EXPECT_EQ(PrefInfo::GetCoin(), 250);
  EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(Mode(0)), 2);
}

TEST_F(PrefInfoTest, LastTimePlayIsStoredAsADateTimeText) {
  // A whole number of seconds, so the moment survives the trip through text unchanged.
  const auto moment = engine::WallClock::time_point(std::chrono::seconds(1766461450));
  EXPECT_EQ(PrefInfo::SetLastTimePlay(moment), moment);
  EXPECT_EQ(engine::ParseDateTime(PlayerPrefs::GetString("Last_Time")), moment);
}

}  // namespace
}  // namespace game
