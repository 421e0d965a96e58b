/*
 * Plays a challenge win through a whole session, once per kind of challenge. Each pass starts a
 * level, turns the round into a challenge by hand, wins it, then checks the panel, the stored
 * progress and finally the coin flight.
 */
#include "game/screens/win_game_panel.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "game/progress/pref_keys.h"
#include "game/replay/session.h"
#include "game/round/game_controller.h"

namespace game {
namespace {

// A challenge round always pays 15 and names its challenge by the level map's rule.
TEST(WinGamePanelTest, AChallengeWinPaysFifteenAndNamesTheChallenge) {
  struct Case {
    MODE mode;
    ChallengeMode challenge;
    const char* title;
    const char* nextLevelKey;
  };
  // The title follows the map's mode. MODE1 has none of its own, so its case expects the text to
  // stay empty.
  for (const Case c : {Case{MODE::MODE4, ChallengeMode::TimeLimit, "TIME LIMIT", PrefKeys::kCurrentLevelTimeLimit},
                       Case{MODE::MODE5, ChallengeMode::ShotTheBottle, "SHOT THE BOTTLE", PrefKeys::kCurrentLevelShotTheBottle},
                       Case{MODE::MODE1, ChallengeMode::HardestPuzzle, "", PrefKeys::kCurrentLevelHardestPuzzle}}) {
    Session session;
    session.RunFrames(2);
    ASSERT_TRUE(session.StartLevel("Normal/Level 3"));
    session.RunSeconds(1);  // past the level's start freeze
    GameController& round = *session.round();
    round.gameMode = GameMode::Challenge;
    round.challengeMode = c.challenge;
    round.levelMap->gamemode = c.mode;
    // A known balance makes the payment visible: 10 + 15 = 25.
    engine::PlayerPrefs::SetInt(PrefKeys::kCoin, 10);
    round.WinGame();
    session.RunFrames(3);
    const WinGamePanel& panel = *WinGamePanel::Instance;
    ASSERT_TRUE(panel.gameObject()->activeInHierarchy()) << c.title;
    EXPECT_EQ(panel.earnedCoin, 15);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kCoin, 0), 25);
    EXPECT_EQ(panel.modeText->text, c.title);
    EXPECT_EQ(panel.levelText2->text, "LEVEL 3");
    EXPECT_TRUE(round.wingameChallenge->activeSelf());
    EXPECT_FALSE(round.wingameNormal->activeSelf());
    // Winning level 3 moves the stored level of this challenge on to 4.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(c.nextLevelKey, 0), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::StarLevel(3), 0), 0) << "a challenge stores no stars";
    // Long enough for the coins to land. The counter starts at 10, so a second flight would take
    // it to 40 instead of 25.
    session.RunSeconds(2.5f);
    EXPECT_EQ(round.totalCoin, 25) << "the fifteen coins fly once";
  }
}

}  // namespace
}  // namespace game
