/*
 * Applies the shipped file, a mixed text and several broken ones to in-memory prefs, and checks
 * three things: the returned count, the prefs afterwards and the number of log lines. The log
 * matters because some values are skipped silently and others must be reported.
 */
#include "game/services/remote_config.h"

#include <gtest/gtest.h>

#include "engine/platform/testing/log_capture.h"
#include "engine/prefs/player_prefs.h"

namespace game {
namespace {

using engine::PlayerPrefs;

class RemoteConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::OpenInMemory(); }
  void TearDown() override { PlayerPrefs::Close(); }
};

TEST_F(RemoteConfigTest, TheShippedFileStoresEveryTunedValue) {
  engine::testing::LogCapture log;
  // One for each row of the table, so a new tuned value changes this number and the shipped file
  // together.
  EXPECT_EQ(RemoteConfig::ApplyFile(RemoteConfig::DefaultPath()), 7);
  EXPECT_EQ(log.size(), 0u) << log.text();
  // The fallback -1 tells a missing key from a stored number.
  EXPECT_EQ(PlayerPrefs::GetInt("chapter_premium_start", -1), 6);
  EXPECT_EQ(PlayerPrefs::GetString("noti_time_premiumchapter"), "1,2,5,10,15,30,45,60,120,240,480,1200");
  EXPECT_EQ(PlayerPrefs::GetString("level_show_rate"), "5,10");
  EXPECT_EQ(PlayerPrefs::GetString("AdSetting_level"), "3,15,35,60,100");
  EXPECT_EQ(PlayerPrefs::GetString("AdSetting_play"), "3,2,2,2,2");
  EXPECT_EQ(PlayerPrefs::GetString("AdSetting_time_normal"), "60,55,50,48,45");
  EXPECT_EQ(PlayerPrefs::GetInt("AdSetting_time_reward", -1), 15);
}

TEST_F(RemoteConfigTest, EmptyOrUnusableValuesLeaveTheStoredOnesAlone) {
  // Values that differ from those in the text below, so an unwanted write would show.
  PlayerPrefs::SetInt("chapter_premium_start", 8);
  PlayerPrefs::SetString("level_show_rate", "7");
  PlayerPrefs::SetInt("AdSetting_time_reward", 20);
  PlayerPrefs::SetString("AdSetting_play", "1");
  engine::testing::LogCapture log;
  const int stored = RemoteConfig::ApplyText(
      R"({"chapter_premium":"six","level_show_rate":"","AdSetting_time_reward":15,"AdSetting_play":"4,4",
          "unknown_key":"x"})",
      "remote.json");
  // Only "4,4" gets through: "six" is no number, the empty text is skipped, and 15 is a JSON
  // number where a text is expected.
  EXPECT_EQ(stored, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("chapter_premium_start"), 8);
  EXPECT_EQ(PlayerPrefs::GetString("level_show_rate"), "7");
  EXPECT_EQ(PlayerPrefs::GetInt("AdSetting_time_reward"), 20);
  EXPECT_EQ(PlayerPrefs::GetString("AdSetting_play"), "4,4");
  // Two warnings, for "six" and for the bare 15. The empty text and the unknown key give none.
  ASSERT_EQ(log.size(), 2u) << log.text();
  EXPECT_NE(log.text().find("remote.json: at /chapter_premium"), std::string::npos) << log.text();
  EXPECT_NE(log.text().find("remote.json: at /AdSetting_time_reward"), std::string::npos) << log.text();
}

TEST_F(RemoteConfigTest, ABrokenOrMissingFileIsReportedAndChangesNothing) {
  // Arrays nested 100000 deep: the parser has to refuse them with an error and not run out of
  // stack.
  const std::string deep = R"({"levels_pack_one": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
  // The cases are a syntax error, valid JSON that is not an object, an empty text and the deep
  // nesting.
  for (const std::string& text : {std::string("{ broken"), std::string("[1,2]"), std::string(), deep}) {
    // A new capture for each text, so the count of one warning holds per text.
    engine::testing::LogCapture log;
    EXPECT_EQ(RemoteConfig::ApplyText(text, "remote.json"), 0);
    EXPECT_EQ(log.size(), 1u) << text.substr(0, 40);
  }
  engine::testing::LogCapture log;
  EXPECT_EQ(RemoteConfig::ApplyFile("/nonexistent/remote_config.json"), 0);
  EXPECT_NE(log.text().find("/nonexistent/remote_config.json"), std::string::npos);
  // The prefs started empty, so any write by one of the calls above would appear here.
  EXPECT_TRUE(PlayerPrefs::Store().Entries().empty());
}

}  // namespace
}  // namespace game
