/*
 * Checks the application controller in small scenes built in code: which panel ends a round, when
 * a background animation shows, where a finished chapter leads, and what prefs and the clock
 * unlock. AppScene ties the controller to a round, and the other fixtures extend it with the
 * objects one group of tests needs. Prefs, the wall clock, the random seed and the time scale are
 * reached through static calls and not through a scene, so the fixtures and tests that rely on a
 * certain value set it themselves.
 */
#include "game/screens/controller.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "engine/platform/wall_clock.h"
#include "engine/prefs/player_prefs.h"
#include "game/progress/pref_info1.h"
#include "game/progress/pref_keys.h"
#include "game/progress/stored_date_time.h"
#include "game/round/testing/level_fixture.h"

namespace game {
namespace {

using testing::MakeTemplate;

// A round scene run by the real application controller.
struct AppScene : testing::BasicRoundScene<Controller> {
  // Points the controller at the fixture's own round, so that what a test changes on `round` is
  // what the controller finds through this field.
  AppScene() { app->gameController = round; }
};

TEST(ControllerTest, ConvertLvPadsToThreeDigits) {
  EXPECT_EQ(Controller::convertLv(7), "007");
  EXPECT_EQ(Controller::convertLv(45), "045");
  EXPECT_EQ(Controller::convertLv(120), "120");
}

// The round ends on the application's panels: a lost round opens the game-over panel and a
// cup arriving afterwards does not open the win panel over it; a won round opens the win panel
// with the menu bar of the top bar.
TEST(ControllerTest, TheRoundEndsOnOnePanelOnly) {
  // The first pass loses and the second wins, each in a scene of its own so that no panel stays
  // open from the pass before.
  for (bool scores : {false, true}) {
    AppScene scene;
    engine::GameObject* gameOver = scene.world.CreateObject("GameOverPanel");
    engine::GameObject* win = scene.world.CreateObject("WinPanel");
    engine::GameObject* topUI = scene.world.CreateObject("TopUI");
    scene.world.CreateObject("MenuBar", topUI->transform());
    scene.world.CreateObject("HomeBar", topUI->transform());
    // All three start hidden, so one that is active at the end was opened by the code under test.
    for (engine::GameObject* panel : {gameOver, win, topUI}) panel->SetActive(false);
    scene.app->gameOverPanel = gameOver->AddComponent<GameOverPanel>();
    scene.app->winGamePanel = win->AddComponent<WinGamePanel>();
    scene.app->topUI = topUI;
    // Won with the first of three balls: three stars, so the win panel follows at once.
    scene.StartRound(MakeTemplate(scene.world, MODE::MODE1, scores ? 3 : 1));
    scene.Run(0.3f);
    scene.round->ActiveNextBall();
    // With one ball this check finds none left and the round is lost; with three the round goes on
    // and the cup on the next line wins it.
    scene.round->CheckNoBall();
    if (scores) scene.round->SetCurrentCupSuccess(1);
    // The lost round has to be over before the late cup arrives, or the cup would simply win it.
    scene.Run(4.5f);
    if (!scores) {
      scene.round->GameState = GAMESTATE::Playing;  // a late cup, as if still in play
      scene.round->SetCurrentCupSuccess(1);
      scene.Run(1.0f);
    }
    EXPECT_EQ(win->activeSelf(), scores) << (scores ? "won" : "lost");
    EXPECT_EQ(gameOver->activeSelf(), !scores) << (scores ? "won" : "lost");
    EXPECT_EQ(topUI->activeSelf(), scores);
    if (scores) {
      // Child 0 is MenuBar, because it was the first object created under TopUI.
      EXPECT_TRUE(topUI->transform()->GetChild(0)->gameObject()->activeSelf());
    }
  }
}

// A round scene whose controller has the seven background animations, all hidden.
struct BackgroundScene : AppScene {
  BackgroundScene() {
    for (int i = 0; i < 7; ++i) {
      engine::GameObject* go = world.CreateObject("Pet " + std::to_string(i));
      go->transform()->SetPosition({3, -7, 0});
      app->listSke.push_back(go->AddComponent<engine::SkeletonAnimation>());
      go->SetActive(false);
    }
  }
  // Counts the active animations instead of looking for one, so that a second one left showing
  // fails the tests too.
  int Shown() const {
    int shown = 0;
    for (const auto& skeleton : app->listSke) shown += skeleton->gameObject()->activeSelf() ? 1 : 0;
    return shown;
  }
};

// Of the four cases only MODE1 without a stickman expects an animation; a mode or a stickman rules
// it out in the others.
TEST(ControllerTest, EveryTenthStartShowsABackgroundAnimationOnlyWhereItFits) {
  // A level is only created (not yet set up) when the start is counted, so its stickman may be
  // in the template alone.
  enum class Stickman { None, InCopy, InTemplateOnly };
  struct Case {
    MODE mode;
    Stickman stickman;
    bool shown;
  };
  for (const Case c : {Case{MODE::MODE1, Stickman::None, true}, Case{MODE::MODE3, Stickman::None, false},
                       Case{MODE::MODE2, Stickman::InCopy, false}, Case{MODE::MODE1, Stickman::InTemplateOnly, false}}) {
    BackgroundScene scene;
    engine::GameObject* levelTemplate = MakeTemplate(scene.world, c.mode, 3);
    LevelMap* map = levelTemplate->GetComponent<LevelMap>();
    if (c.stickman == Stickman::InTemplateOnly) {
      // The stickman hangs under the fourth child of the template's first child and map->stickMan
      // is not set here, so only a search of the template's hierarchy can find it.
      scene.world.CreateObject("Stickman", levelTemplate->transform()->GetChild(0)->GetChild(3));
      scene.round->levelMap = map;
    } else {
      scene.StartRound(levelTemplate);
    }
    if (c.stickman == Stickman::InCopy) map->stickMan = scene.world.CreateObject("Stickman");
    // The start number is passed in, so nine calls stand for nine level starts; none of 1 to 9 is
    // a multiple of ten and nothing may appear.
    for (int start = 1; start <= 9; ++start) scene.app->MaybeShowBackgroundAnimationFor(start);
    EXPECT_EQ(scene.Shown(), 0);
    scene.app->MaybeShowBackgroundAnimationFor(10);
    EXPECT_EQ(scene.Shown(), c.shown ? 1 : 0) << ToString(c.mode);
    // The flag has to agree with what is on screen, in the cases that show nothing as well.
    EXPECT_EQ(scene.app->haveAnimBg, c.shown);
  }
}

TEST(ControllerTest, TheSameAnimationNeverComesTwiceInARowAndHidesWithTheRound) {
  BackgroundScene scene;
  scene.StartRound(MakeTemplate(scene.world, MODE::MODE1, 3));
  // A fixed seed gives the same thirty draws on every run.
  engine::Random::InitState(11);
  // No index in listSke is -1, so the first comparison passes whichever animation is drawn.
  int last = -1;
  for (int round = 1; round <= 30; ++round) {
    // Passes 10, 20 and so on up to 300, so each round is one that shows an animation.
    scene.app->MaybeShowBackgroundAnimationFor(10 * round);
    EXPECT_NE(scene.app->currentAnim, last);
    last = scene.app->currentAnim;
    // The fixture puts every animation at x = 3; the controller may move it to the other side, but
    // its distance from the middle must stay 3.
    EXPECT_NEAR(std::abs(scene.app->listSke[static_cast<size_t>(last)]->transform()->position().x), 3, 1e-5f);
    // Resetting the round hides the animation but must not make the controller forget its last
    // pick, since the next draw has to differ from it.
    scene.round->ResetGame();
    EXPECT_EQ(scene.Shown(), 0);
    EXPECT_FALSE(scene.app->haveAnimBg);
  }
}

// The last level of chapter 1 finished, with the top bar and the HUD in the scene.
struct ChapterEndScene : AppScene {
  GameUI* hud = AddHud();
  PrefInfo1* store = nullptr;
  engine::GameObject* topUI = world.CreateObject("TopUI");
  LevelMap* map = nullptr;

  ChapterEndScene() {
    // Prefs are switched to memory before the store is added, so that nothing the store does from
    // then on works on other prefs.
    engine::PlayerPrefs::OpenInMemory();
    store = world.CreateObject("PrefInfo1")->AddComponent<PrefInfo1>();
    // The order matters: tests reach MenuBar as child 0 and HomeBar as child 1.
    world.CreateObject("MenuBar", topUI->transform());
    world.CreateObject("HomeBar", topUI->transform());
    topUI->SetActive(false);
    app->topUI = topUI;
    app->gameUI = hud;
    // A chapter has twelve levels, so level 12 is the last of chapter 1 and the next one, 13,
    // belongs to chapter 2.
    map = StartRound(MakeTemplate(world, MODE::MODE1, 1), 12);
  }
};

TEST(ControllerTest, AChapterEndsInTheMenusWhenTheNextChapterIsNotOpen) {
  for (int state : {PrefInfo1::kChapterLocked, PrefInfo1::kChapterLockedPremium}) {
    ChapterEndScene scene;
    // Written straight to the pref and not through the store, which also pins the key under which
    // a chapter's state is kept.
    engine::PlayerPrefs::SetInt("Chapter2", state);
    scene.app->NextLevel();
    EXPECT_FALSE(scene.hud->gameObject()->activeSelf()) << state;
    EXPECT_FALSE(scene.map->gameObject()->activeSelf()) << "the level was left, state " << state;
    EXPECT_TRUE(scene.topUI->activeSelf()) << state;
  }
}

TEST(ControllerTest, AfterTheLastChapterTheMenuBarShows) {
  ChapterEndScene scene;
  // 180 / 12 = 15, so this is the last level of chapter 15.
  scene.round->currentLevel = 180;
  scene.app->NextLevel();
  EXPECT_TRUE(scene.topUI->activeSelf());
  EXPECT_TRUE(scene.topUI->transform()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_FALSE(scene.topUI->transform()->GetChild(1)->gameObject()->activeSelf());
}

// The controller with the progress store beside it, prefs in memory and the clock stopped.
struct StoreScene : AppScene {
  PrefInfo1* store = nullptr;
  // A fixed moment 20000 whole days after the clock's epoch. With the clock frozen there, a time
  // stored as `now` minus 90 seconds is exactly 90 seconds old.
  const engine::WallClock::time_point now = engine::WallClock::time_point(std::chrono::hours(24 * 20000));
  StoreScene() {
    engine::PlayerPrefs::OpenInMemory();
    engine::WallClock::Freeze(now);
    store = world.CreateObject("PrefInfo1")->AddComponent<PrefInfo1>();
  }
};

// IsExistInArray does more than search: a hit also sets the pref Rate_In_ plus the level, and from
// then on the same level answers false. Asking twice is therefore not the same as asking once.
TEST(ControllerTest, TheRatingPromptIsDueOnceAtEachListedLevel) {
  StoreScene scene;
  const std::vector<int> listed{5, 10, 5};
  EXPECT_FALSE(Controller::IsExistInArray(6, listed));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Rate_In_6", 0), 0) << "an unlisted level spends no flag";
  EXPECT_TRUE(Controller::IsExistInArray(5, listed));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Rate_In_5", 0), 1);
  EXPECT_FALSE(Controller::IsExistInArray(5, listed)) << "listed twice, still offered once";
  EXPECT_TRUE(Controller::IsExistInArray(10, listed));
  EXPECT_FALSE(Controller::IsExistInArray(5, {}));
}

// Chapter n runs from level 12(n - 1) + 1 to 12n. Chapter 2 is 13 to 24 and sums 2 + 1 = 3, while
// the stars of 12 and 25 on either side go to chapters 1 and 3. Chapter 4 has nothing stored and
// gives 0.
TEST(ControllerTest, AChaptersStarsAreItsTwelveLevels) {
  StoreScene scene;
  scene.store->SetStarOfLevel(12, 3);  // chapter 1's last
  scene.store->SetStarOfLevel(13, 2);  // chapter 2's first
  scene.store->SetStarOfLevel(24, 1);
  scene.store->SetStarOfLevel(25, 3);
  EXPECT_EQ(Controller::GetStarInChaper(1), 3);
  EXPECT_EQ(Controller::GetStarInChaper(2), 3);
  EXPECT_EQ(Controller::GetStarInChaper(3), 3);
  EXPECT_EQ(Controller::GetStarInChaper(4), 0);
}

TEST(ControllerTest, PremiumChaptersOpenOnceTheirWaitHasPassed) {
  StoreScene scene;
  scene.store->InitChapterState(6);
  // Chapter 6 waits one minute, chapter 7 two, chapter 8 five.
  StoredDateTime::Write(PrefKeys::AutoUnlockPremiumChapter(6), scene.now - std::chrono::seconds(90));
  // 90 seconds are more than chapter 6's 60 but less than chapter 7's 120, so LoadChapter opens
  // the first and leaves the second locked.
  StoredDateTime::Write(PrefKeys::AutoUnlockPremiumChapter(7), scene.now - std::chrono::seconds(90));
  scene.app->LoadChapter();
  EXPECT_EQ(scene.store->GetChapterState(6), PrefInfo1::kChapterUnlocked);
  EXPECT_EQ(scene.store->GetChapterState(7), PrefInfo1::kChapterLockedPremium);
  EXPECT_EQ(scene.store->GetChapterState(8), PrefInfo1::kChapterLockedPremium) << "its prompt was never shown";
  // Coming back to the game half a minute later opens chapter 7 too.
  scene.world.Frame(1.f / 60);
  // 90 + 30 is exactly the 120 seconds chapter 7 waits, so a wait counts as over at the very
  // moment it is reached.
  engine::WallClock::Freeze(scene.now + std::chrono::seconds(30));
  // Losing focus must not open anything; the waits are looked at again when focus returns.
  scene.world.SetApplicationFocus(false);
  EXPECT_EQ(scene.store->GetChapterState(7), PrefInfo1::kChapterLockedPremium);
  scene.world.SetApplicationFocus(true);
  EXPECT_EQ(scene.store->GetChapterState(7), PrefInfo1::kChapterUnlocked);
}

TEST(ControllerTest, AnUnreadableWaitListFallsBackToTheDefaultWaits) {
  StoreScene scene;
  scene.store->InitChapterState(6);
  // This text holds no waits. Chapter 6 still opens after 90 seconds, so its default wait is no
  // longer than that.
  engine::PlayerPrefs::SetString(PrefKeys::kPremiumWaits, "soon");
  StoredDateTime::Write(PrefKeys::AutoUnlockPremiumChapter(6), scene.now - std::chrono::seconds(90));
  scene.app->LoadChapter();
  EXPECT_EQ(scene.store->GetChapterState(6), PrefInfo1::kChapterUnlocked);
}

TEST(ControllerTest, PauseWaitsForTheRoundToAllowIt) {
  StoreScene scene;
  engine::GameObject* pause = scene.world.CreateObject("Pause");
  pause->SetActive(false);
  scene.app->pausePanel = pause->AddComponent<PausePanel>();
  scene.round->canClickPause = false;
  scene.app->OnClickPauseButton();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(pause->activeSelf());
  scene.round->canClickPause = true;
  scene.app->OnClickPauseButton();
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(pause->activeSelf());
  // The time scale is static, so it is set back to 1 to keep later tests from running paused.
  engine::Time::SetTimeScale(1);
}

TEST(ControllerTest, TheChallengeNoticeNamesTheStoredLevel) {
  StoreScene scene;
  engine::PlayerPrefs::SetInt(PrefKeys::kUnlockChallengeMode, 40);
  scene.app->notEnoughLevelText = testing::AddText(scene.app->gameObject(), "Notice");
  scene.app->LoadRule();
  EXPECT_EQ(scene.app->unlockChallengeMode, 40);
  EXPECT_EQ(scene.app->notEnoughLevelText->text, "You need play <color=#CD5C5C>LEVEL 40</color>");
}

}  // namespace
}  // namespace game
