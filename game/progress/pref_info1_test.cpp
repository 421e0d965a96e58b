/*
 * Runs a PrefInfo1 component inside a small engine world over an in-memory preference store and
 * checks what it writes and reads back. The fixture creates the component and runs one frame, so a
 * test starts with a woken component whose default skins are stored. Some tests go through the
 * component's own methods; others put keys straight into PlayerPrefs to imitate an existing save,
 * then look at the outcome. Tables run several saves in one test and empty the store before each
 * case.
 */
#include "game/progress/pref_info1.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "game/progress/chapter_unlock_view.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// A chapter button that records being redrawn as unlocked.
class FakeChapterButton : public engine::Behaviour, public ChapterUnlockView {
  PARABOLA_COMPONENT(FakeChapterButton, engine::Behaviour)
 public:
  // Counts calls instead of setting a flag, so a test can tell one redraw from two.
  void DisplayUnlock() override { ++unlockShown; }
  int unlockShown = 0;
};

// Owns the world and keeps a plain pointer to the component under test. The world is a member, so
// it exists before SetUp creates the object and outlives TearDown.
class PrefInfo1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store is opened before the component exists, because waking it writes Skin0 and
    // SkinCup0.
    PlayerPrefs::OpenInMemory();
    store = engine::GameObject::Create("PrefInfo1")->AddComponent<PrefInfo1>();
    world.Frame(0.02f);
  }
  void TearDown() override { PlayerPrefs::Close(); }

  // States of chapters 1..15 as one text, e.g. "000112222222222".
  std::string ChapterStates() const {
    // One digit per chapter, so the character at index i - 1 belongs to chapter i. It reads
    // through GetChapterState, where a chapter without a key shows as 1, the same as one stored as
    // locked.
    std::string s;
    for (int i = 1; i <= 15; ++i) s += std::to_string(store->GetChapterState(i));
    return s;
  }
  std::string PremiumMarks() const {
    std::string s;
    // Reads the key directly with default 0, so an absent mark and a stored 0 look alike.
    for (int i = 1; i <= 15; ++i) s += std::to_string(PlayerPrefs::GetInt("ChapterPremium" + std::to_string(i), 0));
    return s;
  }

  engine::World world;
  PrefInfo1* store = nullptr;
};

TEST_F(PrefInfo1Test, WakingSetsInstanceAndOwnsTheDefaultSkins) {
  EXPECT_EQ(PrefInfo1::Instance.get(), store);
  EXPECT_EQ(PlayerPrefs::GetInt("Skin0"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("SkinCup0"), 1);
  EXPECT_EQ(store->GetSkin(1), 0);
  store->SaveSkin(4);
  store->SaveSkinCup(2);
  EXPECT_EQ(store->GetSkin(4), 1);
  EXPECT_EQ(store->GetSkinCup(2), 1);
  engine::Destroy(store->gameObject());
  // A frame is run after Destroy before looking at the result; Instance must then test false
  // rather than still refer to the old component.
  world.Frame(0.02f);
  EXPECT_FALSE(PrefInfo1::Instance);
}

TEST_F(PrefInfo1Test, ReadersPassTheirDefaults) {
  EXPECT_EQ(store->GetStar(5), 0);
  EXPECT_EQ(store->GetChapterState(3), 1);
  EXPECT_EQ(store->GetCurrentLevel(), 0);
  EXPECT_EQ(store->GetCurrentPremiumChapter(), 6);
  EXPECT_EQ(store->GetLevelFinished(), 0);
  EXPECT_EQ(store->GetTotalSkipLevel(), 0);
  EXPECT_EQ(store->GetStateLevel(5), 0);
  EXPECT_EQ(store->GetSound(), 1);
  EXPECT_EQ(store->GetSfx(), 1);
  EXPECT_EQ(store->GetCurrentSkin(), 0);
  EXPECT_EQ(store->GetCurrentSkinCup(), 0);
  store->SaveSound(0);
  store->SaveSfx(0);
  store->SetCurrentPremiumChapter(8);
  // The default -1 differs from both 0 and 1, so the check passes only if a 0 was really written.
  EXPECT_EQ(PlayerPrefs::GetInt("Sound", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Sfx", -1), 0);
  EXPECT_EQ(store->GetCurrentPremiumChapter(), 8);
}

TEST_F(PrefInfo1Test, StarsKeepTheBest) {
  // Each row is a stored best, a new result and what must remain: 3 then 2 stays 3, while 2 then 3
  // becomes 3.
  struct Case {
    int stored;  // 0: never won
    int star;
    int expected;
  } cases[] = {{3, 2, 3}, {1, 2, 2}, {0, 2, 2}, {2, 2, 2}, {2, 3, 3}, {0, 0, 0}};
  for (const Case& c : cases) {
    PlayerPrefs::DeleteAll();
    // With 0 the key is left absent, which tests the first win and not a stored zero.
    if (c.stored > 0) PlayerPrefs::SetInt("StarLevel7", c.stored);
    store->SetStarOfLevel(7, c.star);
    EXPECT_EQ(store->GetStar(7), c.expected) << c.stored << " then " << c.star;
  }
  store->SetStarOfLevel(8, 0);
  EXPECT_TRUE(PlayerPrefs::HasKey("StarLevel8")) << "a zero is stored too";
}

TEST_F(PrefInfo1Test, CurrentLevelNeverGoesDown) {
  // 8 then 5 leaves 8, so replaying an earlier level does not lose progress; 9 then raises it.
  store->SetCurrentLevel(8);
  store->SetCurrentLevel(5);
  EXPECT_EQ(store->GetCurrentLevel(), 8);
  store->SetCurrentLevel(9);
  EXPECT_EQ(store->GetCurrentLevel(), 9);
}

TEST_F(PrefInfo1Test, LevelStatesAndTheSkipCount) {
  // Skipping: the caller stores state 1, then adds one skip.
  store->SaveStateLevel(4, 1);
  store->SetTotalSkipLevel(1);
  EXPECT_EQ(store->GetStateLevel(4), 1);
  EXPECT_EQ(store->GetTotalSkipLevel(), 1);
  // Winning the skipped level takes it off the count.
  store->SaveStateLevel(4, 2);
  // The move from 1 to 2 is what lowers the count, from 1 back to 0.
  EXPECT_EQ(store->GetStateLevel(4), 2);
  EXPECT_EQ(store->GetTotalSkipLevel(), 0);
  // A won level stays won; the caller's skip still counts.
  store->SaveStateLevel(4, 1);
  store->SetTotalSkipLevel(1);
  EXPECT_EQ(store->GetStateLevel(4), 2);
  EXPECT_EQ(store->GetTotalSkipLevel(), 1);
  // State 0 cannot replace a win either, so 2 is final for both lower values.
  store->SaveStateLevel(4, 0);
  EXPECT_EQ(store->GetStateLevel(4), 2);
  // Winning a level never skipped leaves the count alone.
  store->SaveStateLevel(5, 2);
  EXPECT_EQ(store->GetTotalSkipLevel(), 1);
  store->IncreaseLevelFinished();
  store->IncreaseLevelFinished();
  EXPECT_EQ(store->GetLevelFinished(), 2);
}

TEST_F(PrefInfo1Test, InitChapterStateLaysOutNormalAndPremiumChapters) {
  struct Case {
    const char* what;
    std::map<std::string, int> stored;
    // The first premium chapter: from here to 15 the marks are 1. The table also goes outside the
    // chapters, with 16 for none and 0 for all.
    int first;
    // In this text level 14 leaves chapter 3 locked, while level 24 opens it. Level 60 does not
    // open chapter 6, since that one is premium. When the start moves from 6 to 9, a stored 2 in
    // chapter 7 turns back into 1.
    const char* states;
    const char* premium;
  } cases[] = {
      {"fresh install", {}, 6, "011112222222222", "000001111111111"},
      {"in chapter 2", {{"CurrentLevel", 14}, {"Chapter2", 0}}, 6, "001112222222222", "000001111111111"},
      {"finished chapter 2", {{"CurrentLevel", 24}, {"Chapter2", 0}}, 6, "000112222222222", "000001111111111"},
      {"finished chapter 5, next is premium", {{"CurrentLevel", 60}, {"Chapter2", 0}, {"Chapter3", 0},
                                                {"Chapter4", 0}, {"Chapter5", 0}}, 6, "000002222222222",
       "000001111111111"},
      {"unlocked premium chapter stays open", {{"CurrentLevel", 66}, {"Chapter6", 0}, {"Chapter5", 0}}, 6,
       "011100222222222", "000001111111111"},
      {"premium start moved later", {{"Chapter7", 2}}, 9, "011111112222222", "000000001111111"},
      {"no premium chapters", {}, 16, "011111111111111", "000000000000000"},
      {"every chapter premium", {}, 0, "022222222222222", "111111111111111"},
  };
  for (const Case& c : cases) {
    // Clears the previous case's chapters too; otherwise a chapter opened there would stay open
    // here.
    PlayerPrefs::DeleteAll();
    for (const auto& [key, value] : c.stored) PlayerPrefs::SetInt(key, value);
    store->InitChapterState(c.first);
    EXPECT_EQ(ChapterStates(), c.states) << c.what;
    EXPECT_EQ(PremiumMarks(), c.premium) << c.what;
    // Matters most for the row that starts at 0: numbering still begins at 1, so no key for a
    // chapter 0 may appear.
    EXPECT_FALSE(PlayerPrefs::HasKey("Chapter0")) << c.what;
    EXPECT_FALSE(PlayerPrefs::HasKey("ChapterPremium0")) << c.what;
  }
}

TEST_F(PrefInfo1Test, SetChapterStateUnlocksAndRedrawsTheButton) {
  engine::GameObject* list = engine::GameObject::Create("ListChapter");
  std::vector<FakeChapterButton*> buttons;
  for (int i = 1; i <= 15; ++i) {
    // Buttons are created in chapter order under the list, so chapter n is buttons[n - 1].
    buttons.push_back(engine::GameObject::Create("Chapter " + std::to_string(i), list->transform())
                          ->AddComponent<FakeChapterButton>());
  }
  store->SetChapterState(3);  // no chapter menu yet: stored all the same
  EXPECT_EQ(store->GetChapterState(3), 0);
  EXPECT_EQ(buttons[2]->unlockShown, 0);

  store->listChapterButton = list->transform();
  store->SetChapterState(7);
  EXPECT_EQ(store->GetChapterState(7), 0);
  EXPECT_EQ(buttons[6]->unlockShown, 1);
  store->SetChapterState(16);  // beyond the last chapter
  EXPECT_FALSE(PlayerPrefs::HasKey("Chapter16"));

  // listChapterButton still refers to the destroyed list when chapter 8 is unlocked, so storing
  // must not depend on a living menu.
  engine::Destroy(list);
  world.Frame(0.02f);
  store->SetChapterState(8);  // the menu is gone: the state is still stored
  EXPECT_EQ(store->GetChapterState(8), 0);
}

}  // namespace
}  // namespace game
