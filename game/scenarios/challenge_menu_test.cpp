// The challenge menu in the shipped scene: its buttons' progress, the unlock level of the timed
// challenges, and the level each button starts.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "engine/prefs/player_prefs.h"
#include "game/progress/pref_keys.h"
#include "game/replay/session.h"
#include "game/round/game_controller.h"
#include "game/screens/challenge_mode_btn.h"
#include "game/screens/controller.h"
#include "game/screens/menu_controller.h"

namespace game {
namespace {

// Opens the challenge menu of the shipped scene on chosen stored preferences and checks what its
// buttons show and start. Each test builds a ChallengeMenu, which hands the preferences to a
// Session and opens the menu through Controller::Instance. Button then finds a button by its
// challenge, OnSelected presses it, and a few frames later NoticeShown and Playing tell whether
// the press was refused or which level came up. Controller::Instance is shared state, so the
// menu's session has to be alive while these helpers are used.
ReplayPrefs Ints(std::map<std::string, int> ints) {
  ReplayPrefs prefs;
  prefs.ints = std::move(ints);
  return prefs;
}

struct ChallengeMenu {
  Session session;

  // Frames run both before and after the click: the first two let the scene come up before
  // Controller::Instance is used, the next three let the menu open before a test reads its
  // buttons.
  explicit ChallengeMenu(const ReplayPrefs& prefs) : session(Options(prefs)) {
    session.RunFrames(2);
    Controller::Instance->OnClickChallengeMenu();
    session.RunFrames(3);
  }

  // Static because it is called in the constructor's initialiser list, before session exists.
  static Session::Options Options(const ReplayPrefs& prefs) {
    Session::Options options;
    options.prefs = prefs;
    return options;
  }

  ChallengeModeBtn& Button(ChallengeMode mode) {
    for (ButtonAbstract* button : Controller::Instance->menuController->buttonModeManager->list)
      if (auto* challenge = dynamic_cast<ChallengeModeBtn*>(button); challenge && challenge->mode == mode) return *challenge;
    // ADD_FAILURE only records the failure and carries on; the throw is needed because there is no
    // button to return a reference to.
    ADD_FAILURE() << "no button for challenge " << static_cast<int>(mode);
    throw std::runtime_error("no such button");
  }

  bool NoticeShown() const { return Controller::Instance->notEnoughLevelPanel->activeSelf(); }

  // Gives an empty string when there is no level map or it is hidden, so a refused press compares
  // equal to the empty `starts` of its case.
  std::string Playing() const {
    const GameController* round = session.round();
    if (!round->levelMap || !round->levelMap->gameObject()->activeInHierarchy()) return "";
    return std::string(ToString(round->levelMap->levelData.gameMode)) + "/Level " + std::to_string(round->currentLevel);
  }
};

TEST(ChallengeMenuTest, AFreshInstallShowsNoLevelPassed) {
  ChallengeMenu menu({});
  EXPECT_EQ(menu.Button(ChallengeMode::TimeLimit).progressText->text, "0/27");
  EXPECT_EQ(menu.Button(ChallengeMode::ShotTheBottle).progressText->text, "0/20");
}

TEST(ChallengeMenuTest, TheTimedChallengesOpenAtTheUnlockLevel) {
  struct Case {
    int currentLevel;
    ChallengeMode mode;
    const char* starts;  // empty: the notice shows instead
  };
  // The timed challenges are tried on both sides of the limit, refused at 29 and started at 30,
  // while HardestPuzzle starts even at 0.
  for (const Case c : {Case{29, ChallengeMode::TimeLimit, ""}, Case{29, ChallengeMode::ShotTheBottle, ""},
                       Case{30, ChallengeMode::TimeLimit, "TimeLimit/Level 1"},
                       Case{30, ChallengeMode::ShotTheBottle, "BottleGlass/Level 1"},
                       Case{0, ChallengeMode::HardestPuzzle, "Endless/Level 1"},
                       Case{29, ChallengeMode::HardestPuzzle, "Endless/Level 1"}}) {
    // A new menu for each case, so neither the preferences nor a level started by one case carries
    // over to the next.
    ChallengeMenu menu(Ints({{PrefKeys::kCurrentLevel, c.currentLevel}}));
    menu.Button(c.mode).OnSelected();
    menu.session.RunFrames(3);
    const std::string what = "level " + std::to_string(c.currentLevel) + ", challenge " + std::to_string(static_cast<int>(c.mode));
    EXPECT_EQ(menu.NoticeShown(), std::string(c.starts).empty()) << what;
    EXPECT_EQ(menu.Playing(), c.starts) << what;
    if (!std::string(c.starts).empty()) {
      EXPECT_EQ(menu.session.round()->gameMode, GameMode::Challenge) << what;
    }
  }
}

TEST(ChallengeMenuTest, TheStoredProgressPicksTheLevel) {
  // The stored 5 is the level to play next, so the button shows 5 - 1 = 4 passed and a press
  // starts Level 5.
  ChallengeMenu menu(Ints({{PrefKeys::kCurrentLevel, 40}, {PrefKeys::kCurrentLevelTimeLimit, 5}}));
  ChallengeModeBtn& timeLimit = menu.Button(ChallengeMode::TimeLimit);
  EXPECT_EQ(timeLimit.progressText->text, "4/27");
  timeLimit.OnSelected();
  menu.session.RunFrames(3);
  EXPECT_EQ(menu.Playing(), "TimeLimit/Level 5");
  EXPECT_EQ(Controller::Instance->prev, screen::menuChallenge);
}

}  // namespace
}  // namespace game
