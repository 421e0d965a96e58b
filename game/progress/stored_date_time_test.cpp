/*
 * Checks that a date-time survives storing to the second, and that a value which cannot be read
 * gives the default and one report per text.
 */
#include "game/progress/stored_date_time.h"

#include <gtest/gtest.h>

#include "engine/platform/testing/log_capture.h"
#include "engine/prefs/player_prefs.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using TP = engine::WallClock::time_point;

class StoredDateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::OpenInMemory(); }
  void TearDown() override { PlayerPrefs::Close(); }
};

TEST_F(StoredDateTimeTest, WhatIsWrittenReadsBackToTheSecond) {
  // The extra 750 ms must come back from Write but be gone after Read.
  const TP moment = TP(std::chrono::seconds(1766461450)) + std::chrono::milliseconds(750);
  EXPECT_EQ(StoredDateTime::Write("AutoUnlockPremiumChapter6", moment), moment);
  EXPECT_EQ(StoredDateTime::Read("AutoUnlockPremiumChapter6"), TP(std::chrono::seconds(1766461450)));
  // The text begins with the month, here December.
  EXPECT_TRUE(PlayerPrefs::GetString("AutoUnlockPremiumChapter6").starts_with("12/"));
}

TEST_F(StoredDateTimeTest, AbsentWrongTypeOrUnreadableTextsGiveTheDefault) {
  const TP fallback = TP(std::chrono::seconds(42));
  EXPECT_EQ(StoredDateTime::Read("TimeToShowAds"), std::nullopt);
  EXPECT_EQ(StoredDateTime::Read("TimeToShowAds", fallback), fallback);
  PlayerPrefs::SetInt("TimeToShowAds", 5);
  EXPECT_EQ(StoredDateTime::Read("TimeToShowAds", fallback), fallback);

  // Capture starts after the integer case, so only the bad texts are counted. One of them is a
  // valid ISO date, which this format still refuses.
  engine::testing::LogCapture log;
  for (const char* bad : {"", "yesterday", "2025-12-23T03:44:10Z", "13/45/2025 99:00:00"}) {
    PlayerPrefs::SetString("TimeToShowAds", bad);
    EXPECT_EQ(StoredDateTime::Read("TimeToShowAds", fallback), fallback) << bad;
    EXPECT_EQ(StoredDateTime::Read("TimeToShowAds"), std::nullopt) << bad;
  }
  // Four texts read twice each make eight reads but four reports.
  EXPECT_EQ(log.size(), 4u) << log.text();
}

}  // namespace
}  // namespace game
