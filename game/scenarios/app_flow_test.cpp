// The game a player moves through: the loading screen, the home screen, a level and back, played
// headless through the shipped scenes with controls found by what they call.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/data/scene_manager.h"
#include "engine/platform/open_url.h"
#include "engine/platform/settings.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/material_library.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/progress/pref_info1.h"
#include "game/progress/pref_keys.h"
#include "game/replay/session.h"
#include "game/replay/state_dump.h"
#include "game/round/game_controller.h"
#include "game/round/testing/template_content.h"
#include "game/scenarios/testing/played_game.h"
#include "game/screens/controller.h"
#include "game/screens/home_controller.h"
#include "game/shared/panel_interface.h"

namespace game {
namespace {

using testing::Game;
using testing::Ints;

// The shipped solution of level 1: one throw into the cup.
const ReplayDrag kWinningThrow{{0.5f, -1.0f}, {-1.557f, -3.832f}, 0.3, false};
// A throw that misses everything, high and to the left.
const ReplayDrag kWastedThrow{{0.5f, -1.0f}, {3.0f, -1.5f}, 0.3, false};

TEST(AppFlowTest, AFreshStartGoesFromTheLoadingScreenToTheHomeScreenWithTheChaptersLaidOut) {
  // Begins in the loading scene; a Game made without a scene name is already on the home screen.
  Game game({}, "Loading");
  // The bar fills by 0.02 a frame after a 0.2 s pause: the loading screen shows for 60 frames.
  game.session->RunFrames(55);
  // 55 frames stop just short of the 60, and the ten run below carry the game past the change of
  // scene.
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Loading");
  // A match at position 0 is a test for how the text begins, so whatever follows the word is left
  // open.
  EXPECT_EQ(game.Text("Canvas/Label").rfind("LOADING", 0), 0u);
  game.session->RunFrames(10);
  ASSERT_EQ(engine::SceneManager::activeSceneName(), "Main");
  game.session->RunFrames(2);
  const nlohmann::json dump = game.Dump();
  EXPECT_EQ(dump["screen"], "home");
  EXPECT_EQ(game.Text("Canvas/Home/Mid/LevelPill/Text"), "LEVEL 1");
  // A missing key reads as -1, which equals none of the expected states, so each chapter must
  // really have been stored.
  const nlohmann::json& ints = dump["prefs"]["int"];
  // A fresh install opens chapter 1 (0), locks chapters 2 to 5 (1) and marks those from 6 on as
  // premium (2). The two later groups are checked at their first and last chapter.
  EXPECT_EQ(ints.value("Chapter1", -1), 0);
  EXPECT_EQ(ints.value("Chapter2", -1), 1);
  EXPECT_EQ(ints.value("Chapter5", -1), 1);
  EXPECT_EQ(ints.value("Chapter6", -1), 2);
  EXPECT_EQ(ints.value("Chapter15", -1), 2);
}

TEST(AppFlowTest, ThePlayControlStartsTheFirstLevelAndTheBackKeyComesHome) {
  Game game;
  game.Back();  // on the home screen: the quit prompt
  EXPECT_EQ(game.Dump()["screen"], "quit");
  // The second press closes the prompt instead of quitting.
  game.Back();
  EXPECT_EQ(game.Dump()["screen"], "home");
  game.Press("HomeController.OnClickPlayNowBtn");
  EXPECT_TRUE(game.Playing(1));
  EXPECT_EQ(game.app().prev, screen::home);
  EXPECT_EQ(game.Dump()["screen"], "game");
  // ControlCalling gives the path of a control that makes the call, or an empty string when there
  // is none to press.
  EXPECT_EQ(game.ControlCalling("HomeController.OnClickPlayNowBtn"), "") << "the home screen is hidden";
  game.Back();
  EXPECT_EQ(game.Dump()["screen"], "home");
  // The round is gone if it has no map or if its map is hidden; the null check has to come first.
  EXPECT_FALSE(game.round().levelMap && game.round().levelMap->gameObject()->activeInHierarchy());
  EXPECT_NE(game.ControlCalling("HomeController.OnClickPlayNowBtn"), "");
}

TEST(AppFlowTest, ThePlayControlContinuesAfterTheLastLevelWonAndOpensItsChapter) {
  struct Case {
    int currentLevel;
    int lockedChapter;  // stored as locked before the start, 0 for none
    int shown;          // the home screen's level and the level the play control starts
  };
  // The stored number is the last level won, so 7 leads to level 8. With twelve levels to a
  // chapter, 13 is the first of chapter 2, which starts out locked in that case; the second case
  // does the same with chapter 1.
  for (const Case c : {Case{0, 0, 1}, Case{0, 1, 1}, Case{7, 0, 8}, Case{12, 2, 13}}) {
    std::map<std::string, int> ints{{PrefKeys::kCurrentLevel, c.currentLevel}};
    // With 0 nothing is written, and the chapter keeps the state a fresh start gives it.
    if (c.lockedChapter) ints[PrefKeys::Chapter(c.lockedChapter)] = PrefInfo1::kChapterLocked;
    Game game(Ints(ints));
    EXPECT_EQ(game.Text("Canvas/Home/Mid/LevelPill/Text"), "LEVEL " + std::to_string(c.shown));
    game.Press("HomeController.OnClickPlayNowBtn");
    EXPECT_TRUE(game.Playing(c.shown)) << c.currentLevel;
    if (c.lockedChapter) {
      // Playing the level must also have changed the stored state, not merely passed over the
      // lock.
      EXPECT_EQ(PrefInfo1::Instance->GetChapterState(c.lockedChapter), PrefInfo1::kChapterUnlocked);
    }
  }
}

TEST(AppFlowTest, TheHomeScreenShowsTheLastLevelOnceAllAreWon) {
  // After 180 the next level would be 181, which does not exist. 200 shows that a stored number
  // beyond the end is held to 180 as well.
  for (const int currentLevel : {180, 200}) {
    Game game(Ints({{PrefKeys::kCurrentLevel, currentLevel}}));
    EXPECT_EQ(game.Text("Canvas/Home/Mid/LevelPill/Text"), "LEVEL 180");
    EXPECT_EQ(HomeController::Instance->levelMax, 180);
  }
}

TEST(AppFlowTest, APremiumChapterIsNotStartedFromThePlayControl) {
  // Six chapters of twelve levels make 72, so the next level is 73, the first of chapter 7.
  Game game(Ints({{PrefKeys::kCurrentLevel, 72}, {PrefKeys::Chapter(7), PrefInfo1::kChapterLockedPremium}}));
  game.Press("HomeController.OnClickPlayNowBtn");
  // The press must not have begun a round behind the prompt.
  EXPECT_EQ(game.round().GameState, GAMESTATE::None);
  // Its prompt opens instead, naming the home screen as where it was opened.
  EXPECT_EQ(game.Dump()["screen"], "endchapter");
  EXPECT_TRUE(game.app().notiBuyChapter->gameObject()->activeSelf());
  EXPECT_EQ(game.app().notiBuyChapter->chap, 7);
  EXPECT_EQ(game.app().placePremium, "home");
}

TEST(AppFlowTest, EveryWinLeadsOnThroughTheTopBarToTheNextLevel) {
  struct Case {
    int wasted;
    int stars;
  };
  // Each wasted ball costs one star: none leaves 3, one leaves 2, two leave 1.
  for (const Case c : {Case{0, 3}, Case{1, 2}, Case{2, 1}}) {
    Game game;
    game.Press("HomeController.OnClickPlayNowBtn");
    // The first throw waits 0.6 s after the level opens, since a round does not begin the moment
    // its screen appears.
    std::vector<ReplayStep> steps{ReplayWait{0.6}};
    // The pause after a miss gives the next ball time to be ready before the following drag.
    for (int i = 0; i < c.wasted; ++i) steps.insert(steps.end(), {kWastedThrow, ReplayWait{1.5}});
    // The 4 s cover the flight of the ball and the delay before the win is shown.
    steps.insert(steps.end(), {kWinningThrow, ReplayWait{4}});
    game.Play(steps);
    EXPECT_EQ(game.round().star, c.stars);
    // Fewer than three stars bring the offer of the missing ones first; closing it shows the win.
    if (c.stars < 3) game.Press("Get3StarController.OnClickBackBtn");
    // The win is stored by now, before the player leaves the screen, so the home screen can offer
    // level 2.
    EXPECT_EQ(PrefInfo1::Instance->GetCurrentLevel(), 1);
    game.Press("Controller.OnClickButtonHome");
    EXPECT_EQ(game.Dump()["screen"], "home") << c.wasted;
    EXPECT_EQ(game.Text("Canvas/Home/Mid/LevelPill/Text"), "LEVEL 2");
    game.Press("HomeController.OnClickPlayNowBtn");
    EXPECT_TRUE(game.Playing(2));
  }
}

TEST(AppFlowTest, TheHudReplayRestartsAPlayableLevel) {
  Game game;
  game.Press("HomeController.OnClickPlayNowBtn");
  game.Play({ReplayWait{0.6}, kWastedThrow, ReplayWait{1.5}});
  // currentBall is the index of the ball in play: one miss moves it to 1, and the restart must
  // bring it back to 0.
  EXPECT_EQ(game.round().currentBall, 1);
  game.Press("Controller.Retry");
  EXPECT_TRUE(game.Playing(1));
  EXPECT_EQ(game.round().currentBall, 0);
  // Three stars need a win with no ball wasted, so a miss carried over from before the restart
  // would leave two.
  game.Play({ReplayWait{0.6}, kWinningThrow, ReplayWait{4}});
  EXPECT_EQ(game.round().star, 3) << "the restarted level is won with its first ball";
}

TEST(AppFlowTest, TheHudSkipMovesOnToTheNextLevel) {
  Game game;
  game.Press("HomeController.OnClickPlayNowBtn");
  game.Press("GameUI.SkipLevelIngame");
  game.session->RunFrames(5);
  EXPECT_TRUE(game.Playing(2));
  // The level left behind is stored as skipped, which keeps it apart from a level that was won.
  EXPECT_EQ(PrefInfo1::Instance->GetStateLevel(1), PrefInfo1::kLevelSkipped);
}

// The prompts that follow a round, as panels the controller opens (their own screens come with
// their features); without them in the scene the player goes home.
// A scene without the prompts that follow a round: the game goes home instead.
void RemovePrompts(Controller& app) {
  // Clears the controller's references alone; the panels themselves stay in the scene.
  app.ratePanel = nullptr;
  app.notiNextChapter = nullptr;
  app.notiComingSoon = nullptr;
  app.notiBuyChapter = nullptr;
}

TEST(AppFlowTest, MovingOnAfterARoundOpensWhatIsDueOrTheNextLevel) {
  enum class Then { Level, Home, Rate, NextChapter, Premium, ComingSoon };
  struct Case {
    const char* what;
    int level;  // the round's level when it moves on (played on a shipped level of its chapter)
    std::map<std::string, int> ints;
    bool prompts;
    Then then;
  };
  // Levels 12, 72 and 180 end chapters 1, 6 and 15, so moving on depends on the next chapter or
  // finds no more levels. An empty map is a fresh install, in which chapter 2 is locked and
  // chapter 7 premium. Level 5 asks for a rating unless the prompt was offered before or the game
  // is already rated.
  const Case cases[] = {
      {"a plain level", 3, {}, false, Then::Level},
      {"level 12, chapter 2 open", 12, {{"Chapter2", 0}}, false, Then::Level},
      {"level 12, chapter 2 locked, no prompt", 12, {}, false, Then::Home},
      {"level 12, chapter 2 locked", 12, {}, true, Then::NextChapter},
      {"level 72, chapter 7 premium, no prompt", 72, {}, false, Then::Home},
      {"level 72, chapter 7 premium", 72, {}, true, Then::Premium},
      {"level 180, no prompt", 180, {}, false, Then::Home},
      {"level 180", 180, {}, true, Then::ComingSoon},
      {"level 5, fresh install", 5, {}, true, Then::Rate},
      {"level 5, prompt offered before", 5, {{"Rate_In_5", 1}}, true, Then::Level},
      {"level 5, already rated", 5, {{"Rate", 1}}, true, Then::Level},
      {"level 5, no prompt in the scene", 5, {}, false, Then::Level},
  };
  // Each case gets its own game, so preferences written by one do not reach the next.
  for (const Case& c : cases) {
    Game game(Ints(c.ints));
    if (!c.prompts) RemovePrompts(game.app());
    // Levels above 12 are played on level 12's content. For 72 the round opens level 12, then gets
    // the number 72, and NextLevel works out 73 from that.
    ASSERT_TRUE(game.session->StartLevel("Normal/Level " + std::to_string(std::min(c.level, 12)))) << c.what;
    game.session->RunFrames(2);
    game.round().currentLevel = c.level;
    game.app().NextLevel();
    game.session->RunFrames(3);
    const Controller& app = game.app();
    // Both sides are truth values, so each check also fails when something opens that was not due.
    EXPECT_EQ(game.Playing(c.level + 1), c.then == Then::Level) << c.what;
    EXPECT_EQ(game.Dump()["screen"] == "home", c.then == Then::Home) << c.what;
    // Anything but the next level must leave no round visible behind it.
    if (c.then != Then::Level) {
      EXPECT_FALSE(game.round().levelMap && game.round().levelMap->gameObject()->activeInHierarchy()) << c.what;
    }
    // Without the prompts these references are null and must not be followed.
    if (c.prompts) {
      EXPECT_EQ(app.ratePanel->gameObject()->activeSelf(), c.then == Then::Rate) << c.what;
      EXPECT_EQ(app.notiNextChapter->gameObject()->activeSelf(), c.then == Then::NextChapter) << c.what;
      EXPECT_EQ(app.notiComingSoon->gameObject()->activeSelf(), c.then == Then::ComingSoon) << c.what;
      EXPECT_EQ(app.notiBuyChapter->gameObject()->activeSelf(), c.then == Then::Premium) << c.what;
    }
  }
}

// Content whose normal list stops at level 2.
class AppFlowWithTwoLevelsTest : public testing::TemplateContent {
 protected:
  // Level 2 exists and level 3 does not, so moving on from 2 finds no content. The fixture sets
  // this content up before the test body makes its Game.
  AppFlowWithTwoLevelsTest() : TemplateContent({1, 2}) {}
};

TEST_F(AppFlowWithTwoLevelsTest, ANextLevelNotMadeYetLeadsHomeNotToAnEmptySky) {
  Game game;
  ASSERT_TRUE(game.session->StartLevel("Normal/Level 2"));
  game.session->RunFrames(2);
  game.app().NextLevel();
  game.session->RunFrames(3);
  EXPECT_EQ(game.Dump()["screen"], "home");
  // A control that can be pressed shows that the home screen is really up and not just named as
  // the current one.
  EXPECT_EQ(game.ControlCalling("HomeController.OnClickPlayNowBtn"), "Canvas/Home/Mid/PlayButton");
  EXPECT_FALSE(game.round().levelMap && game.round().levelMap->gameObject()->activeInHierarchy());
}

TEST(AppFlowTest, TheRatingPromptIsOfferedOncePerListedLevel) {
  Game game;
  // Both passes use the same game, so what the first one stores decides the second.
  for (const bool offered : {true, false}) {
    game.session->StartLevel("Normal/Level 5");
    game.session->RunFrames(2);
    game.app().NextLevel();
    EXPECT_EQ(game.app().ratePanel->gameObject()->activeSelf(), offered);
    // The mark is set in the same call that opens the prompt, and the second pass leaves it at 1.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Rate_In_5", 0), 1);
    // Closed by hand, so that the second pass would notice the prompt opening again.
    game.app().ratePanel->gameObject()->SetActive(false);
  }
  // With the prompt already used up, the second pass has moved straight on to level 6.
  EXPECT_TRUE(game.Playing(6));
}

TEST(AppFlowTest, TheBackKeyIsDebouncedInGameTimeAndTheWaitingIndicatorOnlyHides) {
  Game game;
  engine::GameObject* waiting = game.app().waitingPanel;
  ASSERT_NE(waiting, nullptr);
  // Hiding the waiting indicator does not count as a press: the next one is taken at once.
  for (int i = 0; i < 2; ++i) {
    waiting->SetActive(true);
    // The key is sent alone, with no wait around it, so the time between presses is under the
    // test's control.
    game.Play({ReplayKey{"back"}});
    EXPECT_FALSE(waiting->activeSelf());
  }
  game.Press("HomeController.OnClickPlayNowBtn");
  // This press leaves the round and so starts the delay, unlike the two that hid the indicator.
  game.Play({ReplayKey{"back"}});
  waiting->SetActive(true);
  game.Play({ReplayKey{"back"}});
  EXPECT_TRUE(waiting->activeSelf()) << "a second press within the delay";
  // Once delayBack has passed in game time the key is taken again, and the indicator that
  // outlasted the early press goes.
  game.Play({ReplayWait{game.app().delayBack}, ReplayKey{"back"}});
  EXPECT_FALSE(waiting->activeSelf());
}

TEST(AppFlowTest, TheBackKeyDoesNothingWhileAPanelLocksIt) {
  Game game;
  game.Press("HomeController.OnClickPlayNowBtn");
  // Set directly, without opening a panel, so the lock itself is tested and not the panel that
  // would set it.
  game.app().canBack = false;
  game.Back();
  EXPECT_EQ(game.Dump()["screen"], "game");
  EXPECT_TRUE(game.Playing(1));
}

TEST(AppFlowTest, BackFromARoundGoesToTheMenuItCameFromOrHome) {
  // A challenge round goes back to the challenge menu. A round started from PLAY has no chapter
  // page to return to, so even with the chapter menu named as where it came from it goes home,
  // never to an empty sky.
  for (const screen from : {screen::home, screen::menuchap, screen::menuChallenge}) {
    Game game;
    game.Press("HomeController.OnClickPlayNowBtn");
    // Both values are replaced after the start, so the round itself is the same in all three
    // passes and just the way back differs.
    game.app().prev = from;
    game.app().mode = from == screen::menuChallenge ? GameMode::Challenge : GameMode::Normal;
    game.Back();
    if (from == screen::menuChallenge) {
      EXPECT_EQ(game.Dump()["screen"], "menuChallenge");
      // The menu's own control must be there to press, not only the name of the screen.
      EXPECT_NE(game.ControlCalling("ChallengeModeBtn.OnSelected"), "");
    } else {
      EXPECT_EQ(game.Dump()["screen"], "home") << ToString(from);
      EXPECT_NE(game.ControlCalling("HomeController.OnClickPlayNowBtn"), "") << ToString(from);
    }
  }
}

TEST(AppFlowTest, TheHomeCountersCountUpFrameByFrame) {
  // 27 stars over 12 won levels.
  std::map<std::string, int> ints{{PrefKeys::kLevelFinished, 12}, {PrefKeys::kCurrentLevel, 12}};
  // Three levels with 3 stars and nine with 2 give 9 + 18 = 27.
  for (int level = 1; level <= 12; ++level) ints[PrefKeys::StarLevel(level)] = level <= 3 ? 3 : 2;
  Game game(Ints(ints));
  auto counts = [&game] {
    return game.Text("Canvas/Home/Mid/Progress/Stars/Count") + " " + game.Text("Canvas/Home/Mid/Progress/Levels/Count");
  };
  // The bars wait half a second of real time, then show the totals and start from zero.
  while (counts() == "STAR: 0/540 LEVEL: 0/180") game.session->RunFrames(1);
  std::vector<std::string> shown{counts()};
  for (int frame = 0; frame < 4; ++frame) {
    game.session->RunFrames(1);
    shown.push_back(counts());
  }
  // Stars rise by 9 a frame and reach 27 on the third sample; levels rise by 3 and reach 12 on the
  // fourth. The fifth shows that both stay at their totals.
  const std::vector<std::string> expected{"STAR: 9/540 LEVEL: 3/180", "STAR: 18/540 LEVEL: 6/180",
                                          "STAR: 27/540 LEVEL: 9/180", "STAR: 27/540 LEVEL: 12/180",
                                          "STAR: 27/540 LEVEL: 12/180"};
  EXPECT_EQ(shown, expected);
  const auto* bar = HomeController::Instance->starProgress->GetComponent<engine::RectTransform>();
  // The bar's width is the share of all stars: 27 of 540 is one twentieth of the full width.
  EXPECT_FLOAT_EQ(bar->sizeDelta.x, 27 * HomeController::kBarWidth / 540);
}

TEST(AppFlowTest, EveryTenthStartBringsOneOfSevenBackgroundCreaturesThatPlaysOnceAndLeaves) {
  Game game;
  ASSERT_EQ(game.app().listSke.size(), 7u);
  for (const auto& creature : game.app().listSke) EXPECT_FALSE(creature->gameObject()->activeSelf());
  game.session->StartLevel("Normal/Level 1");
  // No creature has index -1, so the first comparison passes; after that each creature must differ
  // from the one before it.
  int last = -1;
  // StartLevel above was the first start, so the first Retry is the second and the loop's number
  // matches the count of starts.
  for (int start = 2; start <= 40; ++start) {
    game.app().Retry();
    game.session->RunFrames(1);
    EXPECT_TRUE(start >= 10 || !game.app().haveAnimBg) << "start " << start;
    // Creatures are looked at on starts 10, 20, 30 and 40; the starts between serve to move the
    // count on.
    if (start % 10 != 0) continue;
    EXPECT_TRUE(game.app().haveAnimBg) << start;
    EXPECT_NE(game.app().currentAnim, last);
    last = game.app().currentAnim;
    engine::SkeletonAnimation* creature = game.app().listSke[static_cast<size_t>(last)];
    EXPECT_TRUE(creature->gameObject()->activeSelf());
    // A creature without a loaded skeleton could not play, so the test stops here before asking
    // for its animation.
    ASSERT_NE(creature->skeleton(), nullptr) << creature->gameObject()->name();
    EXPECT_EQ(creature->CurrentAnimation(0), "start");
    game.session->RunSeconds(10);
    EXPECT_TRUE(creature->IsComplete(0)) << creature->gameObject()->name() << " plays once, within ten seconds";
  }
  game.Press("Controller.Retry");
  // With the press above these are starts 41 to 51. They pass the fiftieth, which brings a
  // creature that is still there when the player goes home.
  for (int start = 0; start < 10; ++start) game.app().Retry();
  ASSERT_TRUE(game.app().haveAnimBg);
  game.app().OnClickButtonHome();
  EXPECT_FALSE(game.app().listSke[static_cast<size_t>(game.app().currentAnim)]->gameObject()->activeSelf())
      << "no creature walks over the home screen";
}

TEST(AppFlowTest, TheStoreControlOpensTheStorePageOfTheSettings) {
  Game game;
  std::vector<std::string> opened;
  // Replaces the opening of links with a recorder, so no browser starts; returning true reports
  // the link as opened.
  const engine::UrlSpawner previous = engine::SetUrlSpawner([&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  game.Press("HomeController.OpenStore");
  // The spawner is shared by the whole program, so the previous one goes back before anything else
  // can use it.
  engine::SetUrlSpawner(previous);
  // Comparing whole lists also checks that one press opens a single page.
  EXPECT_EQ(opened, std::vector<std::string>{engine::Settings::Current().storePageUrl()});
  EXPECT_EQ(game.Dump()["screen"], "home");
}

TEST(AppFlowTest, TheWaterTakesTheTintOfTheLevel) {
  Game game;
  HomeController* home = HomeController::Instance;
  // Index 2 is read below, so fewer than three colours have to stop the test here.
  ASSERT_GE(home->waterColors.size(), 3u);
  home->SetWaterColor(2);
  // The tint is read from the shared material, which everything drawn with that material uses.
  EXPECT_EQ(engine::MaterialLibrary::Shared(home->liquidMaterial).color, home->waterColors[2]);
  home->SetWaterColor(99);  // a colour the scene does not have leaves the tint alone
  EXPECT_EQ(engine::MaterialLibrary::Shared(home->liquidMaterial).color, home->waterColors[2]);
}

}  // namespace
}  // namespace game
