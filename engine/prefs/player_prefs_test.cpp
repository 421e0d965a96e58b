/*
 * Exercises the static prefs calls against whatever store is current. The fixture gives each of
 * its tests a fresh in-memory store and closes it afterwards, so no key passes from one test to
 * the next. The last test stands outside the fixture because it has to begin with no store open.
 */
#include "engine/prefs/player_prefs.h"

#include <gtest/gtest.h>

#include "engine/platform/testing/log_capture.h"
#include "engine/platform/testing/scoped_temp_dir.h"

namespace engine {
namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::OpenInMemory(); }
  void TearDown() override { PlayerPrefs::Close(); }
};

TEST_F(PlayerPrefsTest, ReadersGetTheirDefaultForAbsentKeysAndKeysOfAnotherType) {
  PlayerPrefs::SetInt("int", 4);
  PlayerPrefs::SetFloat("float", 2.5f);
  PlayerPrefs::SetString("string", "text");
  EXPECT_EQ(PlayerPrefs::GetInt("int", -1), 4);
  EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("string", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("missing", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("float", 9.0f), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetFloat("int", 9.0f), 9.0f);
  EXPECT_EQ(PlayerPrefs::GetString("string", "def"), "text");
  EXPECT_EQ(PlayerPrefs::GetString("int", "def"), "def");
  EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
}

TEST_F(PlayerPrefsTest, HasKeyDeleteKeyDeleteAll) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetString("b", "2");
  EXPECT_TRUE(PlayerPrefs::HasKey("a"));
  PlayerPrefs::DeleteKey("a");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_TRUE(PlayerPrefs::HasKey("b"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, OpeningAFileReplacesTheCurrentStore) {
  testing::ScopedTempDir dir;
  // Goes into the fixture's in-memory store; opening a file drops that store and carries nothing
  // over.
  PlayerPrefs::SetInt("memory only", 1);
  PlayerPrefs::OpenFile(dir / "prefs.db");
  EXPECT_FALSE(PlayerPrefs::HasKey("memory only"));
  PlayerPrefs::SetInt("saved", 3);
  // The first file store is replaced here, so the 3 read below has to come from the database.
  PlayerPrefs::OpenFile(dir / "prefs.db");  // reopening the same file
  EXPECT_EQ(PlayerPrefs::GetInt("saved"), 3);
  EXPECT_TRUE(PlayerPrefs::Store().persistent());
}

TEST(PlayerPrefsWithoutStore, UseBeforeOpeningWarnsOnceAndKeepsValuesInMemory) {
  // Drops any store left current by an earlier test, so that SetInt is the first use without one.
  PlayerPrefs::Close();
  testing::LogCapture log;
  PlayerPrefs::SetInt("x", 5);
  EXPECT_EQ(PlayerPrefs::GetInt("x"), 5);
  EXPECT_FALSE(PlayerPrefs::Store().persistent());
  // Three calls have run since Close, yet one line is logged.
  EXPECT_EQ(log.size(), 1u) << log.text();
  PlayerPrefs::Close();
}

}  // namespace
}  // namespace engine
