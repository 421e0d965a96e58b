/*
 * Checks what the getters return and, through LogCapture, how many messages reading causes. The
 * parsing tests give inline JSON to FromText, while the file tests read a missing file and the
 * shipped one. The last test changes the content folder and the current settings, both of which
 * outlive a test, so it ends by resetting the folder and reloading.
 */
#include "engine/platform/settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/content_dir.h"
#include "engine/platform/testing/log_capture.h"
#include "engine/platform/testing/scoped_temp_dir.h"

namespace engine {
namespace {

using testing::LogCapture;

TEST(Settings, ReadsTypedValuesAndFallsBackForAbsentOrWrongTypes) {
  LogCapture log;
  const Settings s = Settings::FromText(
      R"({"name":"x","flag":true,"count":3,"big":5000000000,"ratio":0.5,"wrong":"3"})", "test.json");
  EXPECT_EQ(s.GetString("name", "d"), "x");
  EXPECT_EQ(s.GetBool("flag", false), true);
  EXPECT_EQ(s.GetInt("count", 0), 3);
  EXPECT_EQ(s.GetDouble("count", 0), 3.0);
  EXPECT_EQ(s.GetDouble("ratio", 0), 0.5);
  EXPECT_EQ(s.GetString("absent", "d"), "d");
  // An absent key is an ordinary case and logs nothing, unlike the mistyped ones that follow.
  EXPECT_TRUE(log.messages().empty()) << log.text();

  // A valid JSON integer, but outside the range of int, so it is treated as a wrong type.
  EXPECT_EQ(s.GetInt("big", -1), -1);
  EXPECT_EQ(s.GetInt("wrong", -1), -1);
  EXPECT_EQ(s.GetInt("wrong", -1), -1);  // reported once
  EXPECT_EQ(s.GetBool("name", true), true);
  // The keys big, wrong and name were reported in that order, so index 1 is the message about
  // wrong.
  ASSERT_EQ(log.size(), 3u) << log.text();
  EXPECT_NE(log.messages()[1].text.find("test.json: at /wrong: expected a whole number"), std::string::npos)
      << log.text();
  EXPECT_TRUE(s.Has("wrong"));
  EXPECT_FALSE(s.Has("absent"));
}

TEST(Settings, BrokenTextGivesDefaultsWithOneMessageNamingTheSource) {
  // The cases fail at different steps: the array parses but isn't an object, 1e400 is too large
  // for a double, and 100000 open brackets go past the nesting limit.
  struct Case {
    std::string text;
    const char* says;
  } cases[] = {{"{ not json", "not valid JSON"},
               {"[1, 2]", "expected an object"},
               {"", "not valid JSON"},
               {R"({"ratio": 1e400})", "not valid JSON"},
               {R"({"a": )" + std::string(100000, '['), "nested deeper"}};
  for (const Case& c : cases) {
    LogCapture log;
    const Settings s = Settings::FromText(c.text, "content/settings.json");
    // With no object stored the getters return defaults silently, so the one message counted below
    // comes from FromText.
    EXPECT_EQ(s.packageIdentifier(), "com.parabola.game");
    EXPECT_FALSE(s.online());
    ASSERT_EQ(log.size(), 1u) << c.text.substr(0, 40);
    EXPECT_NE(log.messages()[0].text.find("content/settings.json"), std::string::npos) << log.text();
    EXPECT_NE(log.messages()[0].text.find(c.says), std::string::npos) << log.text();
  }
}

TEST(Settings, AValueOfTheWrongTypeIsReportedByItsTypeNeverItsText) {
  LogCapture log;
  const Settings s = Settings::FromText(R"({"appsflyer_dev_key": 123456789, "online": "sEcReT"})", "s.json");
  EXPECT_EQ(s.appsflyerDevKey(), "");
  EXPECT_FALSE(s.online());
  ASSERT_EQ(log.size(), 2u) << log.text();
  // A mistyped entry may still be a secret, so neither value may show up in the log.
  EXPECT_EQ(log.text().find("123456789"), std::string::npos) << log.text();
  EXPECT_EQ(log.text().find("sEcReT"), std::string::npos) << log.text();
  EXPECT_NE(log.text().find("/appsflyer_dev_key: expected a string, found number"), std::string::npos) << log.text();
}

TEST(Settings, AMissingFileIsReportedAndGivesDefaults) {
  testing::ScopedTempDir dir;
  LogCapture log;
  const Settings s = Settings::FromFile(dir / "settings.json");
  EXPECT_EQ(s.storePageUrl(), "");
  EXPECT_EQ(s.appsflyerDevKey(), "");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log.messages()[0].text.find((dir / "settings.json").string()), std::string::npos);
}

TEST(Settings, TheShippedFileHasTheGamesSettings) {
  LogCapture log;
  const Settings s = Settings::FromFile(std::filesystem::path(PARABOLA_CONTENT_DIR) / "settings.json");
  // The package identifier and online equal their defaults, so it is the empty log and the two
  // links that show the file was really read.
  EXPECT_TRUE(log.messages().empty()) << log.text();
  EXPECT_EQ(s.packageIdentifier(), "com.parabola.game");
  EXPECT_TRUE(s.storePageUrl().starts_with("https://"));
  EXPECT_TRUE(s.developerPageUrl().starts_with("https://"));
  EXPECT_FALSE(s.online());
}

TEST(Settings, CurrentFollowsTheContentFolder) {
  testing::ScopedTempDir dir;
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // ReloadCurrent reads it.
  std::ofstream(dir / "settings.json") << R"({"package_identifier":"org.example.test","online":true})";
  SetContentDir(dir.path());
  Settings::ReloadCurrent();
  EXPECT_EQ(Settings::Current().packageIdentifier(), "org.example.test");
  EXPECT_TRUE(Settings::Current().online());
  Settings::SetCurrent(Settings::FromText(R"({"online":false})", "inline"));
  EXPECT_FALSE(Settings::Current().online());
  // Without this reset and reload, the inline settings would stay current for later tests that
  // share this storage.
  SetContentDir({});
  Settings::ReloadCurrent();
}

}  // namespace
}  // namespace engine
