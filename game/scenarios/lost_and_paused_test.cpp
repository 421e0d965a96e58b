// The panels that end or interrupt a round, as the player meets them: the game-over panel after
// a lost level, a lost challenge and the endless climb; the continue offer; the pause.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/rigidbody2d.h"
#include "game/media/sound_manager.h"
#include "game/progress/pref_keys.h"
#include "game/scenarios/testing/round_end_game.h"
#include "game/screens/continue_panel.h"
#include "game/screens/game_over_panel.h"
#include "game/screens/pause_panel.h"

namespace game {
namespace {

using testing::RoundEndGame;

// Each test drives a RoundEndGame by script: it starts a level, ends or interrupts the round, then
// checks panel texts, visible controls, stored preferences and the app's current screen. Controls
// are named by the method they call and texts by their scene path. LoseLevelOne reaches the
// game-over panel with real throws, while LoseChallenge sets the round's fields and calls GameOver
// itself. Stored preferences change at once in these flows, but panels, counters and the next
// level may need some running time, hence the Run calls between a press and its checks.
constexpr const char* kReplay = "GameOverPanel.OnClickReplayButton";
constexpr const char* kSkip = "GameOverPanel.OnClickSkipButton";
constexpr const char* kCounter = "Canvas/TopUI/MenuBar/Coins/Count";

// A panel that does not exist yet counts as closed, so this can be polled from the start of a
// round. A hidden parent counts as closed too.
bool GameOverOpen() { return GameOverPanel::Instance && GameOverPanel::Instance->gameObject()->activeInHierarchy(); }

// Level 1 lost: all three balls fall short of the cup.
void LoseLevelOne(RoundEndGame& game) {
  game.Start("Normal/Level 1");
  game.Throw({RoundEndGame::kShortOfIt, RoundEndGame::kShortOfIt, RoundEndGame::kShortOfIt});
  // Polls for the panel, with 6 as the limit, because it opens only after the last ball has been
  // judged.
  ASSERT_TRUE(game.RunUntil(GameOverOpen, 6));
}

TEST(LostAndPausedTest, ALostLevelOffersReplayAndASkipThatNeedsTheWholeAdvert) {
  RoundEndGame game;
  LoseLevelOne(game);
  EXPECT_EQ(game.app().current, screen::gameover);
  EXPECT_EQ(game.Text("Canvas/GameOverPanel/Board/Ribbon/Title"), "Level 1");
  EXPECT_TRUE(game.Shows(kReplay));
  EXPECT_TRUE(game.Shows(kSkip));

  // The answer has to be set before the press, since the advert replies at once. An advert not
  // watched to its end leaves the panel open and both keys at -1.
  game.adverts.AnswerAtOnce(false);
  game.Press(kSkip);
  EXPECT_TRUE(GameOverOpen());
  EXPECT_EQ(RoundEndGame::Stored(PrefKeys::LevelState(1)), -1);
  EXPECT_EQ(RoundEndGame::Stored(PrefKeys::kTotalSkip), -1);

  // After a full advert the skipped level counts as passed: its state and the current level become
  // 1, and one skip is counted.
  game.adverts.AnswerAtOnce(true);
  game.Press(kSkip);
  EXPECT_FALSE(GameOverOpen());
  EXPECT_EQ(RoundEndGame::Stored(PrefKeys::LevelState(1)), 1);
  EXPECT_EQ(RoundEndGame::Stored(PrefKeys::kCurrentLevel), 1);
  EXPECT_EQ(RoundEndGame::Stored(PrefKeys::kTotalSkip), 1);
  game.Run(0.5f);
  // The stored current level is the last one passed, 1, while the round's own is the one being
  // played, 2.
  EXPECT_EQ(game.round().currentLevel, 2);
  EXPECT_EQ(game.round().GameState, GAMESTATE::Playing);
}

TEST(LostAndPausedTest, ReplayAndBackOnTheGameOverPanelRestartTheLevel) {
  // The button and the back key must have the same result, each tried in a fresh game.
  for (bool back : {false, true}) {
    RoundEndGame game;
    LoseLevelOne(game);
    if (back) game.Back();
    else game.Press(kReplay);
    game.Run(0.6f);
    EXPECT_FALSE(GameOverOpen());
    EXPECT_EQ(game.round().currentLevel, 1);
    EXPECT_EQ(game.round().GameState, GAMESTATE::Playing);
    // All three balls were spent to lose, so 0 shows that the count was reset.
    EXPECT_EQ(game.round().currentBall, 0);
  }
}

// A challenge round ending on the game-over panel, as the round's clock or miss check ends it.
void LoseChallenge(RoundEndGame& game, ChallengeMode challenge, int score) {
  game.Start("Normal/Level 2");
  game.Run(1);
  // An ordinary level becomes a challenge by overwriting these fields once it runs. They must be
  // set before GameOver, whose panel depends on mode and score.
  game.round().gameMode = GameMode::Challenge;
  game.round().challengeMode = challenge;
  game.round().currentScoreEndless = score;
  game.round().GameOver();
  // No frame runs in between: GameOver opens the panel within the call.
  ASSERT_TRUE(GameOverOpen());
}

TEST(LostAndPausedTest, ALostTimedChallengeOffersReplayWithoutASkip) {
  for (ChallengeMode challenge : {ChallengeMode::TimeLimit, ChallengeMode::ShotTheBottle}) {
    RoundEndGame game;
    LoseChallenge(game, challenge, 0);
    EXPECT_TRUE(game.Shows(kReplay));
    EXPECT_FALSE(game.Shows(kSkip));
    EXPECT_FALSE(game.Shows("GameOverPanel.OnClickX2CoinButton")) << "the bonus belongs to the endless result";
    EXPECT_EQ(game.Text("Canvas/GameOverPanel/Board/Ribbon/Title"), "Level 2");
  }
}

TEST(LostAndPausedTest, TheEndlessResultPaysAPointACoinAndItsBonusPaysAsMuchAgain) {
  // The score of 20 beats the stored best of 12 and is paid on top of 100 coins.
  RoundEndGame game(testing::Ints({{"Coin", 100}, {"scoreEndless", 12}}));
  LoseChallenge(game, ChallengeMode::HardestPuzzle, 20);
  // The full total is stored immediately, while the counter on screen follows later: 105 at first,
  // with the other 15 still flying, then 120.
  EXPECT_EQ(RoundEndGame::Stored("Coin"), 120);
  EXPECT_EQ(RoundEndGame::Stored("scoreEndless"), 20) << "a new best";
  EXPECT_EQ(game.Text("Canvas/GameOverPanel/Board/Endless/Best/Value"), "20");
  EXPECT_EQ(game.Text("Canvas/GameOverPanel/Board/Endless/Coins/Amount"), "+20");
  EXPECT_EQ(game.Text(kCounter), "105") << "what does not fly arrives at once";
  EXPECT_FALSE(game.Shows(kReplay));
  game.Run(2.5f);
  EXPECT_EQ(game.Text(kCounter), "120");
  GameOverPanel::Instance->extraCoin = 1;
  game.app().isTest = true;
  // The handler is called directly with the test switch on, and no advert answer is prepared. The
  // bonus repeats the 20, so 140 is stored and the counter goes from 120 to 125 and then 140.
  GameOverPanel::Instance->OnClickX2CoinButton();
  EXPECT_EQ(RoundEndGame::Stored("Coin"), 140);
  EXPECT_EQ(game.Text(kCounter), "125");
  game.Run(2.5f);
  EXPECT_EQ(game.Text(kCounter), "140");
}

TEST(LostAndPausedTest, AnEndlessRunWithoutPointsPaysNothingAndOffersNoBonus) {
  RoundEndGame game(testing::Ints({{"Coin", 30}, {"scoreEndless", 8}}));
  LoseChallenge(game, ChallengeMode::HardestPuzzle, 0);
  // Leaves time for a late payment to show before the totals are compared.
  game.Run(1);
  EXPECT_EQ(RoundEndGame::Stored("Coin"), 30);
  EXPECT_EQ(RoundEndGame::Stored("scoreEndless"), 8);
  EXPECT_FALSE(game.Shows("GameOverPanel.OnClickX2CoinButton"));
}

TEST(LostAndPausedTest, TheContinueOfferWaitsFiveSecondsBeforeItCanBeDeclined) {
  RoundEndGame game;
  game.Start("Normal/Level 1");
  game.Run(1);
  // The callback is static and captures this local by reference, so it is cleared at the end of
  // the test; left set, it would refer to a dead counter.
  int revived = 0;
  *ContinuePanel::OnReviveAction = [&] { ++revived; };
  ContinuePanel& offer = *game.app().continuePanel;
  // Activating the panel is what starts the offer and its countdown.
  offer.gameObject()->SetActive(true);
  EXPECT_EQ(game.app().current, screen::message);
  game.Run(0.5f);
  EXPECT_EQ(game.Text("Canvas/ContinuePanel/Card/Count"), "4");
  game.Back();
  EXPECT_TRUE(offer.gameObject()->activeSelf()) << "the back key waits for an answer";
  // This makes 4.7 seconds, still too early to decline; the next 0.3 completes the five.
  game.Run(4.2f);
  EXPECT_FALSE(game.Shows("ContinuePanel.OnClickNoTks"));
  game.Run(0.3f);
  EXPECT_TRUE(game.Shows("ContinuePanel.OnClickNoTks"));
  EXPECT_EQ(game.Text("Canvas/ContinuePanel/Card/Count"), "0");

  game.Press("ContinuePanel.OnClickWatchAds");
  EXPECT_FALSE(offer.gameObject()->activeSelf());
  EXPECT_EQ(revived, 1);

  // Showing the panel again starts a new full wait. Declining leads to the game-over panel and
  // must not call the revive action, so the count stays at 1.
  offer.gameObject()->SetActive(true);
  game.Run(5.2f);
  game.Press("ContinuePanel.OnClickNoTks");
  EXPECT_FALSE(offer.gameObject()->activeSelf());
  EXPECT_TRUE(GameOverOpen());
  EXPECT_EQ(revived, 1);
  *ContinuePanel::OnReviveAction = nullptr;
}

// A ball in flight stands still under the pause and flies on after it.
TEST(LostAndPausedTest, PauseFreezesTheRoundAndResumingBringsTheMusicBackAtHalfVolume) {
  RoundEndGame game;
  game.Start("Normal/Level 1");
  // The drag takes 0.3 seconds and the short wait after it lets the ball leave, so the pause
  // catches it in the air.
  game.Play({ReplayWait{0.6}, ReplayDrag{RoundEndGame::kPress, RoundEndGame::kPress + RoundEndGame::kIntoTheCup, 0.3, false},
             ReplayWait{0.15}});
  engine::Rigidbody2D* ball = game.round().levelMap->listBall[0]->GetComponent<engine::Rigidbody2D>();
  ASSERT_TRUE(ball);
  game.Press("Controller.OnClickPauseButton");
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(game.app().current, screen::pause);
  const SoundManager& sounds = *SoundManager::Instance;
  EXPECT_EQ(sounds.sound->pitch(), 0);
  // A copy, so that it can be compared with the live body later.
  const glm::vec2 held = ball->position();
  game.Run(1);
  EXPECT_EQ(ball->position(), held);
  // The pause does not change the round's state; it shows in the time scale, the screen and the
  // pitch.
  EXPECT_EQ(game.round().GameState, GAMESTATE::Playing);

  // Full volume first, so that the 0.5 below can only come from resuming.
  sounds.sound->SetVolume(1);
  game.Press("PausePanel.OnClickContinueButton");
  EXPECT_FLOAT_EQ(sounds.sound->volume(), 0.5f);
  game.Run(0.3f);
  EXPECT_FALSE(PausePanel::Instance->gameObject()->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(sounds.sound->pitch(), 1);
  EXPECT_NE(ball->position(), held);
  ASSERT_TRUE(game.RunUntil([&] { return game.round().GameState == GAMESTATE::EndGame; }, 4));
  EXPECT_EQ(game.round().star, 3) << "the paused throw still scores";
}

TEST(LostAndPausedTest, BackOnThePausePanelResumesAndTheHardestPuzzleHidesTheLevel) {
  RoundEndGame game;
  game.Start("Normal/Level 1");
  game.Run(1);
  game.round().challengeMode = ChallengeMode::HardestPuzzle;  // left from the last challenge
  game.Press("Controller.OnClickPauseButton");
  // Only challengeMode was changed, not gameMode, so the label depends on the former. With
  // TimeLimit below it is back.
  EXPECT_EQ(game.Text("Canvas/PausePanel/Card/Level"), "(none)");
  game.Back();
  EXPECT_FALSE(PausePanel::Instance->gameObject()->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(game.app().current, screen::game);
  EXPECT_EQ(SoundManager::Instance->sound->pitch(), 1);

  game.round().challengeMode = ChallengeMode::TimeLimit;
  game.Press("Controller.OnClickPauseButton");
  EXPECT_EQ(game.Text("Canvas/PausePanel/Card/Level"), "LEVEL 1");
}

TEST(LostAndPausedTest, HomeAndReplayLeaveThePauseRunning) {
  // Three ways out of a pause, the last of them a control outside the panel.
  for (const char* control : {"PausePanel.MoveToHome", "PausePanel.OnClickReplayButton", "Controller.OnClickChapterBtn"}) {
    SCOPED_TRACE(control);
    RoundEndGame game;
    game.Start("Normal/Level 1");
    game.Run(1);
    game.Press("Controller.OnClickPauseButton");
    game.Press(control);
    game.Run(0.6f);
    EXPECT_FALSE(PausePanel::Instance->gameObject()->activeSelf());
    // The time scale is global, so one left at 0 would freeze whatever comes next.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(SoundManager::Instance->sound->pitch(), 1);
    const bool replayed = std::string(control) == "PausePanel.OnClickReplayButton";
    // Only replay may end with a round in play; for the other two at least one of the conditions
    // must be false.
    EXPECT_EQ(game.round().GameState == GAMESTATE::Playing && game.round().isInGame, replayed);
  }
}

}  // namespace
}  // namespace game
