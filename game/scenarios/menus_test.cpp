// The chapter and level menus as a player uses them: from the home screen's chapters control to a
// chapter's level page and into a level, with controls found in the state dump by their calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/content_dir.h"
#include "engine/ui/scroll_rect.h"
#include "game/progress/pref_info1.h"
#include "game/progress/pref_keys.h"
#include "game/round/testing/template_content.h"
#include "game/scenarios/testing/played_game.h"
#include "game/screens/chapter_button.h"
#include "game/screens/level_button.h"
#include "game/screens/level_button_manager.h"
#include "game/screens/menu_controller.h"
#include "game/shared/premium_chapter_prompt.h"

namespace game {
namespace {

using testing::Game;
using testing::Ints;

// These tests seed stored preferences, open the chapter list, select a card and then a level, and
// check the screen, page title, locks and marks after each step. Menus adds those moves to the
// played game, along with lookups that reach hidden objects by scene path. Chapters hold 12
// levels, and a page shows them by place, so level 14 is place 2 of chapter 2. The stored current
// level is the last one won, which makes the next number the level to play. A test sets its
// preferences, test switch and premium prompt before opening the menu, because the menu is drawn
// from them.
constexpr const char* kChapterCards = "Canvas/Menus/Menu/ChapterList/Scroll/Content/Chapter";
constexpr const char* kLevelButtons = "Canvas/Menus/LevelMenu/Levels/Level";
constexpr const char* kSelectChapter = "ChapterButton.OnSelected";
constexpr const char* kSelectLevel = "LevelButton.OnSelected";

// The premium prompt as the menus see it: it records what it was asked.
class RecordingPremiumPrompt final : public PremiumChapterPrompt {
  PARABOLA_COMPONENT(RecordingPremiumPrompt, PremiumChapterPrompt)
 public:
  // Only counts the call, so a test can tell how often the menus asked for the prompt.
  void DisplayOutGame() override { ++shownOutOfGame; }
  int shownOutOfGame = 0;
};

// Inherits the constructors, so a test passes its seeded preferences straight in. Press takes a
// call and, where several controls share that call, the name of the object meant.
struct Menus : Game {
  using Game::Game;

  static std::string Card(int chapter) { return "Chapter" + std::to_string(chapter); }
  static std::string LevelSlot(int index) { return "Level" + std::to_string(index); }

  void OpenChapters() { Press("Controller.OnClickChapterBtn"); }
  // Scrolls the chapter list to the card, as a player would, and selects it.
  void SelectChapter(int chapter) {
    // Scrolling comes first so that the press lands on a card in view.
    ScrollToCard(chapter);
    Press(kSelectChapter, Card(chapter));
  }
  void ScrollToCard(int chapter) {
    auto* list = Object("Canvas/Menus/Menu/ChapterList/Scroll")->GetComponent<engine::ScrollRect>();
    // Position 1 is the top of the list and 0 the bottom: chapter 1 gives 1, chapter 8 gives 0.5
    // and chapter 15 gives 0. The cast keeps the division from being done in whole numbers.
    list->SetVerticalNormalizedPosition(1.0f - static_cast<float>(chapter - 1) / 14.0f);
    Play({ReplayWait{0.1}});
  }
  // The level button at place `index` (1 to 12) of the page shown.
  void SelectLevel(int index) { Press(kSelectLevel, LevelSlot(index)); }

  // The object at a scene path ("Canvas/..."), shown or not.
  engine::GameObject* Object(const std::string& path) const {
    // The world is asked only for the root; the rest of the path, after the first slash, is
    // searched below it. "Canvas/Menus/Menu" is looked up as "Menus/Menu".
    engine::GameObject* canvas = session->world().Find("Canvas");
    engine::Transform* found = canvas ? canvas->transform()->Find(path.substr(path.find('/') + 1)) : nullptr;
    // A wrong path fails the test here, so a check that something is hidden cannot pass because of
    // a misspelt name.
    EXPECT_NE(found, nullptr) << path;
    return found ? found->gameObject() : nullptr;
  }
  ChapterButton& CardOf(int chapter) const {
    // The path and its component must exist, as the result is dereferenced at once.
    return *Object(kChapterCards + std::to_string(chapter))->GetComponent<ChapterButton>();
  }
  LevelButton& LevelAt(int index) const {
    return *Object(kLevelButtons + std::to_string(index))->GetComponent<LevelButton>();
  }
  bool Shown(const std::string& path) const {
    const engine::GameObject* object = Object(path);
    // An object under a hidden parent counts as not shown, even if it is active itself.
    return object && object->activeInHierarchy();
  }
  std::string PageTitle() const { return Text("Canvas/Menus/LevelMenu/Title/Text"); }
  std::string Screen() const { return Dump()["screen"]; }
  // Gives -1 when the key has not been stored.
  int Stored(const std::string& key) const { return Dump()["prefs"]["int"].value(key, -1); }

  RecordingPremiumPrompt& AddPremiumPrompt() {
    engine::GameObject* object = engine::GameObject::Create("PremiumPrompt");
    auto* prompt = object->AddComponent<RecordingPremiumPrompt>();
    // Starts hidden, so that an active prompt later means the menus opened it.
    object->SetActive(false);
    app().notiBuyChapter = prompt;
    return *prompt;
  }
};

TEST(MenusTest, AFreshInstallOpensChapterOneWithOnlyItsFirstLevelPlayable) {
  // Chapter 1 stored as locked too: the first opening of the menu opens it.
  for (const int chapterOneState : {PrefInfo1::kChapterUnlocked, PrefInfo1::kChapterLocked}) {
    Menus game(Ints({{PrefKeys::Chapter(1), chapterOneState}}));
    game.OpenChapters();
    EXPECT_EQ(game.Screen(), "menuchap");
    // Opening the menu also writes the unlocked state back, not just the card's look.
    EXPECT_EQ(game.Stored(PrefKeys::Chapter(1)), PrefInfo1::kChapterUnlocked);
    EXPECT_FALSE(game.CardOf(1).isLock);
    EXPECT_TRUE(game.CardOf(2).isLock);
    EXPECT_TRUE(game.Shown(std::string(kChapterCards) + "2/Face/Lock"));
    // Twelve levels with three stars each make 36.
    EXPECT_EQ(game.Text(std::string(kChapterCards) + "1/Face/Counts/Stars"), "0/36");
    game.SelectChapter(1);
    EXPECT_EQ(game.Screen(), "menulevel");
    EXPECT_EQ(game.PageTitle(), "CHAPTER 1");
    EXPECT_TRUE(game.LevelAt(1).isUnlocked);
    EXPECT_TRUE(game.Shown(std::string(kLevelButtons) + "1/Face/Current"));
    for (int i = 2; i <= 12; ++i) EXPECT_FALSE(game.LevelAt(i).isUnlocked) << "level " << i;
    EXPECT_FALSE(game.Shown("Canvas/Menus/LevelMenu/Previous")) << "chapter 1 has no previous chapter";
    EXPECT_EQ(game.Text("Canvas/Menus/LevelMenu/Next/Text"), "CHAPTER 2");
    // Despite its name this call leads from the level page to the chapter list, not to the home
    // screen.
    game.Press("LevelButtonManager.ToHome");
    EXPECT_EQ(game.Screen(), "menuchap");
    EXPECT_TRUE(game.Shown("Canvas/Menus/Menu/ChapterList"));
    EXPECT_FALSE(game.Shown("Canvas/Menus/LevelMenu"));
  }
}

TEST(MenusTest, OpeningTheMenuAfterAChaptersLastLevelOpensTheNextChapterOnly) {
  struct Case {
    int currentLevel;
    int chapterTwoAfter;
  };
  // Level 12 ends chapter 1, so opening the menu unlocks chapter 2. With 13 stored the player is
  // already inside chapter 2, and a locked state stays as it is.
  for (const Case c : {Case{12, PrefInfo1::kChapterUnlocked}, Case{13, PrefInfo1::kChapterLocked}}) {
    Menus game(Ints({{PrefKeys::kCurrentLevel, c.currentLevel}, {PrefKeys::Chapter(2), PrefInfo1::kChapterLocked}}));
    game.OpenChapters();
    EXPECT_EQ(game.Stored(PrefKeys::Chapter(2)), c.chapterTwoAfter) << c.currentLevel;
    EXPECT_EQ(game.CardOf(2).isLock, c.chapterTwoAfter != PrefInfo1::kChapterUnlocked);
  }
  Menus game(Ints({{PrefKeys::kCurrentLevel, 12}, {PrefKeys::Chapter(2), PrefInfo1::kChapterLocked}}));
  game.OpenChapters();
  game.SelectChapter(2);
  // Place 1 on the second page is level 12 + 1 = 13.
  game.SelectLevel(1);
  EXPECT_TRUE(game.Playing(13));
}

TEST(MenusTest, LevelsBelowTheNextStayPlayableInALockedChapterAndTheNextDoesNot) {
  Menus game(Ints({{PrefKeys::kCurrentLevel, 13}, {PrefKeys::Chapter(2), PrefInfo1::kChapterLocked}}));
  game.OpenChapters();
  game.SelectChapter(2);  // locked and not premium: nothing happens
  EXPECT_EQ(game.Screen(), "menuchap");
  game.SelectChapter(1);
  // Paging reaches a closed chapter even though its card does not open it.
  game.Press("LevelButtonManager.NextChapter");
  EXPECT_EQ(game.PageTitle(), "CHAPTER 2");
  // Level 13 has been won, so it stays playable whatever the state of its chapter.
  EXPECT_TRUE(game.LevelAt(1).isUnlocked);
  EXPECT_FALSE(game.LevelAt(2).isUnlocked) << "level 14 is next, but its chapter is closed";
  // The mark of the current level is independent of the lock: place 2 carries it while it cannot
  // be played.
  EXPECT_TRUE(game.Shown(std::string(kLevelButtons) + "2/Face/Current"));
  // The next level of a closed chapter offers the chapter's prompt instead.
  game.SelectLevel(2);
  EXPECT_EQ(game.Screen(), "endchapter");
  EXPECT_EQ(game.app().notiBuyChapter->chap, 2);
  EXPECT_FALSE(game.Playing(14));
  game.app().OnClickButtonHome();
  // Gives the home screen a few frames before its chapters control is pressed again.
  game.session->RunFrames(3);
  game.OpenChapters();
  game.SelectChapter(1);
  game.Press("LevelButtonManager.NextChapter");
  game.SelectLevel(1);
  EXPECT_TRUE(game.Playing(13));
}

TEST(MenusTest, ThePremiumChapterReachedOffersItsUnlockAndOpensThePromptFromTheMenu) {
  // Level 72 is the last of chapter 6, so the next level, 73, opens chapter 7. Chapter 8 is
  // premium as well but not reached yet, and so shows no unlock control.
  Menus game(Ints({{PrefKeys::kCurrentLevel, 72},
                   {PrefKeys::Chapter(7), PrefInfo1::kChapterLockedPremium},
                   {PrefKeys::Chapter(8), PrefInfo1::kChapterLockedPremium}}));
  RecordingPremiumPrompt& prompt = game.AddPremiumPrompt();
  game.OpenChapters();
  // The list opens scrolled to the player's chapter: its card is on screen, below the title.
  for (const auto& control : StateDump::Controls(game.session->world()))
    if (control["path"] == std::string(kChapterCards) + "7") {
      // The vertical position plus half the height gives the card's middle. It must lie between 0
      // and 1540, the upper bound keeping it under the title.
      const float middle = control["rect"][1].get<float>() + control["rect"][3].get<float>() / 2;
      EXPECT_GT(middle, 0);
      EXPECT_LT(middle, 1920 - 380);
    }
  const std::string card7 = std::string(kChapterCards) + "7/Face/";
  const std::string card8 = std::string(kChapterCards) + "8/Face/";
  EXPECT_TRUE(game.Shown(card7 + "Premium"));
  EXPECT_TRUE(game.Shown(card7 + "UnlockNow"));
  EXPECT_TRUE(game.Shown(card8 + "Premium"));
  EXPECT_FALSE(game.Shown(card8 + "UnlockNow"));
  game.SelectChapter(8);
  EXPECT_FALSE(prompt.gameObject()->activeSelf()) << "a premium chapter further on does nothing";
  EXPECT_EQ(game.Screen(), "menuchap");

  // The card and its unlock control must both open the prompt in the same way.
  for (const char* control : {kSelectChapter, "ChapterButton.OnClickButtonUnLock"}) {
    // Cleared on each pass, so that "menu" has to be written anew.
    game.app().placePremium.clear();
    // The unlock control goes by its own object name, and only chapter 7 shows one. Comparing
    // pointers is enough here, because the list holds kSelectChapter itself.
    game.Press(control, control == kSelectChapter ? Menus::Card(7) : "UnlockNow");
    EXPECT_TRUE(prompt.gameObject()->activeSelf()) << control;
    EXPECT_EQ(prompt.chap, 7);
    EXPECT_EQ(game.app().placePremium, "menu");
    EXPECT_FALSE(game.Shown("Canvas/Menus/Menu"));
    // Hides the prompt by hand and returns to the list, so the second pass starts from the same
    // state.
    prompt.gameObject()->SetActive(false);
    game.app().OnClickChapterBtn();  // as the prompt's close does
    game.Play({ReplayWait{0.2}});
  }
  // One request for each of the two ways in.
  EXPECT_EQ(prompt.shownOutOfGame, 2);
}

TEST(MenusTest, TheCurrentLevelOfAClosedChapterOpensThePromptAndItsOtherLevelsDoNothing) {
  Menus game(Ints({{PrefKeys::kCurrentLevel, 72},
                   {PrefKeys::Chapter(6), PrefInfo1::kChapterUnlocked},
                   {PrefKeys::Chapter(7), PrefInfo1::kChapterLockedPremium}}));
  RecordingPremiumPrompt& prompt = game.AddPremiumPrompt();
  game.OpenChapters();
  game.SelectChapter(6);
  // Chapter 7 is reached by paging from chapter 6, since selecting its card would open the prompt
  // straight away.
  game.Press("LevelButtonManager.NextChapter");
  ASSERT_EQ(game.PageTitle(), "CHAPTER 7");
  // Place 2 is level 74, beyond the current one, so pressing it changes nothing. Place 1 is level
  // 73, the current level, and opens the prompt.
  game.SelectLevel(2);
  EXPECT_FALSE(prompt.gameObject()->activeSelf());
  EXPECT_EQ(game.Screen(), "menulevel");
  game.SelectLevel(1);
  EXPECT_TRUE(prompt.gameObject()->activeSelf());
  EXPECT_EQ(prompt.chap, 7);
  EXPECT_FALSE(game.Shown("Canvas/Menus/LevelMenu"));
}

TEST(MenusTest, PagingWrapsFromTheLastChapterToTheFirstAndTheTestSwitchOpensEverything) {
  Menus game;
  // Set before the menu opens; in a new game chapter 15 could not be selected otherwise.
  game.app().isTest = true;
  game.OpenChapters();
  game.SelectChapter(15);
  EXPECT_EQ(game.PageTitle(), "CHAPTER 15");
  EXPECT_EQ(game.Text("Canvas/Menus/LevelMenu/Next/Text"), "CHAPTER 1");
  EXPECT_EQ(game.Text("Canvas/Menus/LevelMenu/Previous/Text"), "CHAPTER 14");
  game.Press("LevelButtonManager.NextChapter");
  EXPECT_EQ(game.PageTitle(), "CHAPTER 1");
  game.Press("LevelButtonManager.NextChapter");
  // The page is chapter 2 by now, so place 5 is level 12 + 5 = 17.
  game.SelectLevel(5);
  EXPECT_TRUE(game.Playing(17)) << "the test switch starts a locked level";
}

TEST(MenusTest, AChapterWonWithThreeStarsEverywhereShowsItsBestMarks) {
  std::map<std::string, int> ints{{PrefKeys::kCurrentLevel, 36}};
  // Levels 25 to 36 are the whole of chapter 3, and three stars each give the full 36.
  for (int level = 25; level <= 36; ++level) ints[PrefKeys::StarLevel(level)] = 3;
  // The only stars in chapter 2, so its card reads 2/36. All its levels lie below 36, yet it gets
  // no best mark, as that takes every star.
  ints[PrefKeys::StarLevel(13)] = 2;
  for (int chapter = 2; chapter <= 4; ++chapter) ints[PrefKeys::Chapter(chapter)] = PrefInfo1::kChapterUnlocked;
  Menus game(Ints(ints));
  game.OpenChapters();
  const std::string card3 = std::string(kChapterCards) + "3/Face/";
  EXPECT_EQ(game.Text(card3 + "Counts/Stars"), "36/36");
  EXPECT_EQ(game.Text(card3 + "Counts/Levels"), "12/12");
  EXPECT_TRUE(game.Shown(card3 + "Best"));
  EXPECT_FALSE(game.Shown(std::string(kChapterCards) + "2/Face/Best"));
  EXPECT_EQ(game.Text(std::string(kChapterCards) + "2/Face/Counts/Stars"), "2/36");
  game.SelectChapter(3);
  EXPECT_EQ(game.Text("Canvas/Menus/LevelMenu/Board/Stars/Count"), "36/36");
  EXPECT_EQ(game.Text("Canvas/Menus/LevelMenu/Board/Levels/Count"), "12/12");
  EXPECT_TRUE(game.Shown("Canvas/Menus/LevelMenu/Board/Stars/Best"));
  EXPECT_TRUE(game.Shown("Canvas/Menus/LevelMenu/Board/Levels/Best"));
  for (int i = 1; i <= 12; ++i) EXPECT_TRUE(game.Shown(std::string(kLevelButtons) + std::to_string(i) + "/Stars/Slot3/Star"));
  // The call is spelt this way in the scene too, and the string has to match it exactly.
  game.Press("LevelButtonManager.Previoushapter");
  EXPECT_EQ(game.Text("Canvas/Menus/LevelMenu/Board/Stars/Count"), "2/36");
  EXPECT_FALSE(game.Shown("Canvas/Menus/LevelMenu/Board/Stars/Best"));
  // Two stars fill slots 1 and 2 and leave the third empty.
  EXPECT_TRUE(game.Shown(std::string(kLevelButtons) + "1/Stars/Slot2/Star"));
  EXPECT_FALSE(game.Shown(std::string(kLevelButtons) + "1/Stars/Slot3/Star"));
}

TEST(MenusTest, ALevelStartedFromTheMenuComesBackToItsChapterPageAndTheBackKeyWalksOut) {
  Menus game(Ints({{PrefKeys::kCurrentLevel, 14}, {PrefKeys::Chapter(2), PrefInfo1::kChapterUnlocked}}));
  game.OpenChapters();
  game.SelectChapter(2);
  // Place 2 of chapter 2 is level 14, the last one won, so this replays it.
  game.SelectLevel(2);
  ASSERT_TRUE(game.Playing(14));
  // The screen before the round is recorded as the chapter list, yet the back key returns to the
  // level page.
  EXPECT_EQ(game.app().prev, screen::menuchap);
  EXPECT_FALSE(game.Shown("Canvas/Menus/LevelMenu"));
  game.Back();
  EXPECT_EQ(game.Screen(), "menulevel");
  EXPECT_EQ(game.PageTitle(), "CHAPTER 2");
  // The level may be gone or merely hidden; either counts as cleared.
  EXPECT_FALSE(game.round().levelMap && game.round().levelMap->gameObject()->activeInHierarchy());
  EXPECT_EQ(game.Stored(PrefKeys::kCurrentLevel), 14) << "leaving a round loses no progress";
  game.Back();
  EXPECT_EQ(game.Screen(), "menuchap");
  EXPECT_TRUE(game.Shown("Canvas/Menus/Menu/ChapterList"));
  game.Back();
  EXPECT_EQ(game.Screen(), "home");
  EXPECT_FALSE(game.Shown("Canvas/Menus/Menu"));
}

TEST(MenusTest, TheNextChapterControlTurnsOnePageForAQuickDoublePress) {
  Menus game;
  game.app().isTest = true;
  game.OpenChapters();
  game.SelectChapter(1);
  const std::string next = game.ControlCalling("LevelButtonManager.NextChapter");
  // Both clicks are in one script with no wait between them, so the second comes right after the
  // first. If each turned a page, the title would read chapter 3.
  game.Play({ReplayClick{next}, ReplayClick{next}, ReplayWait{0.5}});
  EXPECT_EQ(game.PageTitle(), "CHAPTER 2");
}

TEST(MenusTest, ASidewaysSwipeTurnsThePage) {
  Menus game;
  game.app().isTest = true;
  game.OpenChapters();
  game.SelectChapter(2);
  // World coordinates over the level grid: a swipe to the left, then a mostly upright drag.
  game.Play({ReplayDrag{{3, -1}, {-3, -1}, 0.3, false}, ReplayWait{0.3}});
  EXPECT_EQ(game.PageTitle(), "CHAPTER 3");
  // Swiping to the right goes back a page, from 3 to 2.
  game.Play({ReplayDrag{{-3, -1}, {3, -1}, 0.3, false}, ReplayWait{0.3}});
  EXPECT_EQ(game.PageTitle(), "CHAPTER 2");
  // This drag moves 1.5 across and 5 down, too upright to turn the page.
  game.Play({ReplayDrag{{0, 2}, {1.5, -3}, 0.3, false}, ReplayWait{0.3}});
  EXPECT_EQ(game.PageTitle(), "CHAPTER 2");
  EXPECT_EQ(game.Screen(), "menulevel") << "a drag that started on a level button starts no level";
}

TEST(MenusTest, OnlyTheLevelToPlayPulsesAndAChapterUnlockedWhileTheMenuIsOpenIsRedrawn) {
  Menus game(Ints({{PrefKeys::kCurrentLevel, 13}, {PrefKeys::Chapter(2), PrefInfo1::kChapterUnlocked}}));
  game.app().isTest = true;
  game.OpenChapters();
  game.SelectChapter(2);
  // The pulse is driven by the animator's "Current" flag, which is read here directly.
  auto pulsing = [&](int index) { return game.LevelAt(index).GetComponent<engine::Animator>()->GetBool("Current"); };
  // With 13 won, the level to play is 14, at place 2 of this page.
  EXPECT_TRUE(pulsing(2));
  game.Press("LevelButtonManager.NextChapter");
  // The same twelve buttons serve every page, so the flag set for chapter 2 must be cleared when
  // the page turns.
  for (int i = 1; i <= 12; ++i) EXPECT_FALSE(pulsing(i)) << "chapter 3, place " << i;
  game.Press("LevelButtonManager.Previoushapter");
  EXPECT_TRUE(pulsing(2));
  EXPECT_FALSE(game.CardOf(3).GetComponent<engine::Animator>()->GetBool("Current"));
  EXPECT_TRUE(game.CardOf(2).GetComponent<engine::Animator>()->GetBool("Current"));

  // With the switch off the stored states count again, and chapter 3 becomes locked once the menu
  // is rebuilt.
  game.app().isTest = false;
  game.Back();
  game.app().PrepareMenu(false);  // rebuilt from the stored states
  ASSERT_TRUE(game.CardOf(3).isLock);
  // Unlocks the chapter while the list is showing. The card must follow without the menu being
  // prepared again.
  PrefInfo1::Instance->SetChapterState(3);
  EXPECT_FALSE(game.CardOf(3).isLock);
  EXPECT_FALSE(game.Shown(std::string(kChapterCards) + "3/Face/Lock"));
}

TEST(MenusTest, ARoundLeftForTheLevelPageIsClearedAndThePageIsThePlayersChapter) {
  // The page is that of the level after the last one won.
  Menus game(Ints({{PrefKeys::kCurrentLevel, 13},
                   {PrefKeys::TotalUnlockedLevel(GameMode::Normal), 13},
                   {PrefKeys::Chapter(2), PrefInfo1::kChapterUnlocked}}));
  // Play goes to the level after the last one won, 14, which is in chapter 2.
  game.Press("HomeController.OnClickPlayNowBtn");
  ASSERT_TRUE(game.Playing(14));
  game.round().ToLevelMenu();
  game.Play({ReplayWait{0.2}});
  EXPECT_EQ(game.Screen(), "menulevel");
  EXPECT_EQ(game.PageTitle(), "CHAPTER 2");
  EXPECT_FALSE(game.round().levelMap && game.round().levelMap->gameObject()->activeInHierarchy());
  EXPECT_FALSE(game.Shown("Canvas/GameUI"));
  EXPECT_FALSE(game.Shown("Canvas/Menus/Menu")) << "the level page stands alone";
}

TEST(MenusTest, TheLevelPageOpenedDirectlyIsThatOfTheLevelAfterTheLastWonUpToTheLastChapter) {
  struct Case {
    int won;
    const char* page;
  };
  // After level 1 comes 2, still in chapter 1; after 24 comes 25, the first of chapter 3. After
  // 180 there would be a chapter 16, so the page stays at 15.
  for (const Case c : {Case{1, "CHAPTER 1"}, Case{24, "CHAPTER 3"}, Case{180, "CHAPTER 15"}}) {
    Menus game(Ints({{PrefKeys::TotalUnlockedLevel(GameMode::Normal), c.won}}));
    // True opens the level page directly, while false prepares the chapter list.
    game.app().PrepareMenu(true);
    game.Play({ReplayWait{0.2}});
    EXPECT_EQ(game.Screen(), "menulevel") << c.won;
    EXPECT_EQ(game.PageTitle(), c.page) << c.won;
  }
}

// Content with levels 1 and 2 only, and a level 3 whose file is not JSON.
class MenusWithBrokenLevelTest : public testing::TemplateContent {
 protected:
  MenusWithBrokenLevelTest() : TemplateContent({1, 2}) {}
  void SetUp() override {
    // The base goes first, because it prepares the content folder that the broken file is written
    // into.
    TemplateContent::SetUp();
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before a game reads it.
    std::ofstream(engine::ContentDir() / "levels/Normal/Level 3.json") << "{ not json";
  }
};

TEST_F(MenusWithBrokenLevelTest, ALevelThatDoesNotLoadIsNamedAndTheMenuStays) {
  struct Case {
    int index;
    bool testSwitch;
  };
  // Level 3 has a file that cannot be parsed and is the next level to play. Level 4 has no file
  // and is still locked, so it takes the test switch to try it.
  for (const Case c : {Case{3, false}, Case{4, true}}) {
    Menus game(Ints({{PrefKeys::kCurrentLevel, 2}}));
    game.app().isTest = c.testSwitch;
    game.OpenChapters();
    game.SelectChapter(1);
    game.SelectLevel(c.index);
    const std::string level = std::to_string(c.index);
    EXPECT_EQ(game.Text("Canvas/Menus/LevelMenu/Notice/Panel/Body"),
              "Level " + level + " could not be loaded:\nNormal/Level " + level);
    EXPECT_EQ(game.Screen(), "menulevel");
    // A failed load must neither start a round nor touch the stored progress.
    EXPECT_NE(game.round().GameState, GAMESTATE::Playing);
    EXPECT_EQ(game.Stored(PrefKeys::kCurrentLevel), 2);
    game.Back();  // to the chapter list and in again: the notice went with the page
    game.SelectChapter(1);
    EXPECT_FALSE(game.Shown("Canvas/Menus/LevelMenu/Notice"));
    // Brings the notice up again, this time to dismiss it with its own control.
    game.SelectLevel(c.index);
    game.Press("LevelButtonManager.HideNotice");
    EXPECT_FALSE(game.Shown("Canvas/Menus/LevelMenu/Notice"));
    game.SelectLevel(2);
    EXPECT_TRUE(game.Playing(2)) << "the page still starts the levels that load";
  }
}

}  // namespace
}  // namespace game
