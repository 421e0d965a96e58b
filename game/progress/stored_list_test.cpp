/*
 * Checks the list parser on its own, then the readers that fall back to a default, and finally the
 * default texts themselves. The parser tests use tables in which nullopt means that the whole text
 * was refused. The reader test overwrites one key with good, bad and wrongly typed values in turn.
 */
#include "game/progress/stored_list.h"

#include <gtest/gtest.h>

#include "engine/platform/testing/log_capture.h"
#include "engine/prefs/player_prefs.h"
#include "game/progress/pref_keys.h"

namespace game {
namespace {

using engine::PlayerPrefs;

class StoredListTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::OpenInMemory(); }
  void TearDown() override { PlayerPrefs::Close(); }
};

// The rows cover spaces, signs, empty elements at the start, middle and end, and the 32-bit limit:
// 2147483647 is read, 2147483648 is refused.
TEST_F(StoredListTest, ParsesCommaSeparatedNumbers) {
  struct Case {
    const char* text;
    std::optional<std::vector<int>> ints;
  } cases[] = {
      {"5,10", std::vector<int>{5, 10}},
      {"3", std::vector<int>{3}},
      {" 3 , 15,35 ", std::vector<int>{3, 15, 35}},
      {"-1,+2", std::vector<int>{-1, 2}},
      {"2147483647", std::vector<int>{2147483647}},
      {"", std::nullopt},
      {"5,", std::nullopt},
      {",5", std::nullopt},
      {"5,,10", std::nullopt},
      {"5;10", std::nullopt},
      {"1.5", std::nullopt},
      {"abc", std::nullopt},
      {"2147483648", std::nullopt},
      {"+-3", std::nullopt},
      {"+", std::nullopt},
      {"0x10", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(StoredList::ParseInts(c.text), c.ints) << '"' << c.text << '"';
}

// The decimal sign is a point and a comma always separates, so "1,5 minutes" splits into "1" and
// "5 minutes" and fails on the second. Exponents are allowed: "1e1" is 10.
TEST_F(StoredListTest, ParsesDecimalsForWaitLists) {
  struct Case {
    const char* text;
    std::optional<std::vector<double>> values;
  } cases[] = {
      {"1,2,5", std::vector<double>{1, 2, 5}},
      {"0.5, 1.25", std::vector<double>{0.5, 1.25}},
      {"1e1", std::vector<double>{10}},
      {"1,nan", std::nullopt},
      {"inf", std::nullopt},
      {"1,,2", std::nullopt},
      {"1,5 minutes", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(StoredList::ParseDoubles(c.text), c.values) << '"' << c.text << '"';
}

TEST_F(StoredListTest, ReadersFallBackToTheirDefaultOnAbsentWrongOrUnreadableValues) {
  // Must equal the list in kDefaultLevelShowRate, which the readers below get as text.
  const std::vector<int> defaults{5, 10};
  EXPECT_EQ(StoredList::ReadInts(PrefKeys::kLevelShowRate, PrefKeys::kDefaultLevelShowRate), defaults);

  PlayerPrefs::SetString(PrefKeys::kLevelShowRate, "7,14,21");
  EXPECT_EQ(StoredList::ReadInts(PrefKeys::kLevelShowRate, PrefKeys::kDefaultLevelShowRate),
            (std::vector<int>{7, 14, 21}));

  engine::testing::LogCapture log;
  // The 7 is readable, yet the result is the full default and not a list starting with 7.
  PlayerPrefs::SetString(PrefKeys::kLevelShowRate, "7,fourteen");
  EXPECT_EQ(StoredList::ReadInts(PrefKeys::kLevelShowRate, PrefKeys::kDefaultLevelShowRate), defaults);
  EXPECT_EQ(StoredList::ReadInts(PrefKeys::kLevelShowRate, PrefKeys::kDefaultLevelShowRate), defaults);
  // ASSERT, not EXPECT, because the next lines index the first message and need it to exist. Two
  // reads of the same bad text must leave exactly one.
  ASSERT_EQ(log.size(), 1u) << "reported once per key and text:\n" << log.text();
  EXPECT_NE(log.messages()[0].text.find("level_show_rate"), std::string::npos);
  EXPECT_NE(log.messages()[0].text.find("7,fourteen"), std::string::npos);

  PlayerPrefs::SetInt(PrefKeys::kLevelShowRate, 5);  // not a text at all
  EXPECT_EQ(StoredList::ReadInts(PrefKeys::kLevelShowRate, PrefKeys::kDefaultLevelShowRate), defaults);

  PlayerPrefs::SetString(PrefKeys::kPremiumWaits, "");
  EXPECT_EQ(StoredList::ReadDoubles(PrefKeys::kPremiumWaits, PrefKeys::kDefaultPremiumWaits),
            (std::vector<double>{1, 2, 5, 10, 15, 30, 45, 60, 120, 240, 480, 1200}));
}

// Guards against a mistyped default: the reader would quietly return an empty list for it, as
// there is nothing further to fall back on.
TEST_F(StoredListTest, EveryShippedDefaultListParses) {
  for (const char* text : {PrefKeys::kDefaultLevelShowRate, PrefKeys::kDefaultAdSettingLevel,
                           PrefKeys::kDefaultAdSettingPlay, PrefKeys::kDefaultAdSettingTimeNormal}) {
    EXPECT_TRUE(StoredList::ParseInts(text)) << text;
  }
  // The wait list holds decimals, so it is parsed apart from the integer lists.
  EXPECT_EQ(StoredList::ParseDoubles(PrefKeys::kDefaultPremiumWaits)->size(), 12u);
}

}  // namespace
}  // namespace game
