// The win screen as the player meets it: the stars, the coins paid for stars better than the
// level's best, the bonus and the controls on their delays, the offer of the missing stars, and
// a whole chapter played through the next control.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game/progress/pref_keys.h"
#include "game/scenarios/testing/kept_solutions.h"
#include "game/scenarios/testing/round_end_game.h"
#include "game/screens/win_game_panel.h"
#include "game/shop/coin_controller.h"

namespace game {
namespace {

using testing::Ints;
using testing::RoundEndGame;

constexpr const char* kNext = "WinGamePanel.OnNextLevelButton";
constexpr const char* kReplay = "WinGamePanel.OnClickReplayButton";
constexpr const char* kBonus = "WinGamePanel.OnClickX2CoinButton";
constexpr const char* kCounter = "Canvas/TopUI/MenuBar/Coins/Count";

bool WinScreenOpen() { return WinGamePanel::Instance && WinGamePanel::Instance->gameObject()->activeInHierarchy(); }

bool OfferOpen(const RoundEndGame& game) {
  const Get3StarController* offer = game.app().get3StarPanel;
  return offer && offer->gameObject()->activeInHierarchy();
}

// Level 1 won with the first of its three balls (three stars), with the given progress stored.
struct WinCase {
  const char* name;
  std::map<std::string, int> stored;
  std::vector<glm::vec2> pulls;
  int paid;
  float buttonsAfter;
  int starsStored;
};

TEST(WinScreenTest, CoinsArePaidForStarsBetterThanTheBestAndTheControlsFollowOnTheirDelays) {
  const std::vector<glm::vec2> three{RoundEndGame::kIntoTheCup};
  const std::vector<glm::vec2> two{RoundEndGame::kShortOfIt, RoundEndGame::kIntoTheCup};
  for (const WinCase& c : {WinCase{"first three-star win", {}, three, 15, 1.7f, 3},
                           WinCase{"a repeat without better stars", {{"StarLevel1", 3}, {"Coin", 15}}, three, 0, 1.0f, 3},
                           WinCase{"two stars after a best of one", {{"StarLevel1", 1}, {"Coin", 5}}, two, 5, 1.7f, 2}}) {
    SCOPED_TRACE(c.name);
    RoundEndGame game(Ints(c.stored));
    const int before = c.stored.contains("Coin") ? c.stored.at("Coin") : 0;
    game.Start("Normal/Level 1");
    game.Throw(c.pulls);
    // Two stars first bring the offer of the third; declining it opens the win screen.
    if (c.starsStored < 3) {
      ASSERT_TRUE(game.RunUntil([&] { return OfferOpen(game); }));
      game.app().get3StarPanel->OnClickBackBtn();
    }
    ASSERT_TRUE(game.RunUntil(WinScreenOpen));
    EXPECT_EQ(game.app().current, screen::win);
    EXPECT_EQ(RoundEndGame::Stored("Coin"), before + c.paid) << "the balance is credited at once";
    EXPECT_EQ(RoundEndGame::Stored(PrefKeys::StarLevel(1)), c.starsStored);
    EXPECT_EQ(RoundEndGame::Stored(PrefKeys::kCurrentLevel), 1);
    EXPECT_EQ(game.Text("Canvas/WinPanel/Board/Coins/Amount"), c.paid ? "+" + std::to_string(c.paid) : "(none)");

    game.Run(c.buttonsAfter - 0.1f);
    EXPECT_FALSE(game.Shows(kNext));
    EXPECT_FALSE(game.Shows(kReplay));
    EXPECT_EQ(game.Shows(kBonus), c.paid > 0 && c.buttonsAfter > 1.35f) << "the bonus shows after 1.3 s";
    game.Run(0.2f);
    EXPECT_TRUE(game.Shows(kNext));
    EXPECT_TRUE(game.Shows(kReplay));
    EXPECT_EQ(game.Shows(kBonus), c.paid > 0);
    // Every paid coin has landed on the counter by now.
    game.Run(2);
    EXPECT_EQ(game.Text(kCounter), std::to_string(before + c.paid));
    EXPECT_EQ(game.round().totalCoin, before + c.paid);
  }
}

TEST(WinScreenTest, TheStarsPopInOneAfterAnotherUpToTheRoundsStars) {
  RoundEndGame game;
  game.Start("Normal/Level 1");
  game.Throw({RoundEndGame::kIntoTheCup});
  ASSERT_TRUE(game.RunUntil(WinScreenOpen));
  const WinGamePanel& panel = *WinGamePanel::Instance;
  auto lit = [&] {
    int n = 0;
    for (const auto& star : panel.listStarUI) n += star->activeInHierarchy() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(lit(), 0);
  game.Run(0.2f);
  EXPECT_EQ(lit(), 1);
  game.Run(0.4f);
  EXPECT_EQ(lit(), 2);
  game.Run(0.4f);
  EXPECT_EQ(lit(), 3);
  EXPECT_TRUE(game.session->Dump()["sounds"].dump().find("StarAppear") != std::string::npos);
}

// The x5 bonus on 15 coins pays 60 more: 15 of them fly, the counter takes the other 45 at once.
TEST(WinScreenTest, TheFivefoldBonusFliesFifteenCoinsAndJumpsByTheRest) {
  RoundEndGame game;
  game.Start("Normal/Level 1");
  game.Throw({RoundEndGame::kIntoTheCup});
  ASSERT_TRUE(game.RunUntil(WinScreenOpen));
  ASSERT_TRUE(game.RunUntil([&] { return game.Shows(kBonus); }, 2));
  game.Run(2);  // the 15 coins of the win have landed
  ASSERT_EQ(game.Text(kCounter), "15");
  WinGamePanel::Instance->extraCoin = 4;
  const std::string path = game.ControlCalling(kBonus);
  game.Play({ReplayClick{path}, ReplayWait{0.25}});
  EXPECT_EQ(RoundEndGame::Stored("Coin"), 75);
  EXPECT_EQ(CoinController::Instance->numberOfCoin, 15);
  EXPECT_FALSE(game.Shows(kBonus));
  EXPECT_LE(std::stoi(game.Text(kCounter)), 62) << "45 at once, then the flying coins one by one";
  EXPECT_GE(std::stoi(game.Text(kCounter)), 60);
  game.Run(2.5f);
  EXPECT_EQ(game.Text(kCounter), "75");
}

TEST(WinScreenTest, ABonusWhoseAdvertIsClosedEarlyPaysNothing) {
  RoundEndGame game;
  game.adverts.AnswerAtOnce(false);
  game.Start("Normal/Level 1");
  game.Throw({RoundEndGame::kIntoTheCup});
  ASSERT_TRUE(game.RunUntil(WinScreenOpen));
  ASSERT_TRUE(game.RunUntil([&] { return game.Shows(kBonus); }, 2));
  game.Press(kBonus);
  EXPECT_EQ(RoundEndGame::Stored("Coin"), 15);
  EXPECT_TRUE(game.Shows(kBonus));
}

// One star (the last of three balls): the offer comes first.
void WinWithOneStar(RoundEndGame& game) {
  game.Start("Normal/Level 1");
  game.Throw({RoundEndGame::kShortOfIt, RoundEndGame::kShortOfIt, RoundEndGame::kIntoTheCup});
  ASSERT_TRUE(game.RunUntil([&] { return OfferOpen(game); }));
  EXPECT_EQ(game.Text("Canvas/Get3Star/Card/Message"), "You only get 1 stars\nWatch a video to get 3 stars now!");
}

TEST(WinScreenTest, TheOfferRunningOutOpensTheWinScreenWithTheRoundsStars) {
  RoundEndGame game(Ints({{"StarLevel1", 0}}));
  WinWithOneStar(game);
  EXPECT_FALSE(WinScreenOpen());
  EXPECT_EQ(RoundEndGame::Stored(PrefKeys::kCurrentLevel), -1) << "nothing of the shown win is stored yet";
  game.Back();
  EXPECT_TRUE(OfferOpen(game)) << "the offer holds the back key";
  ASSERT_TRUE(game.RunUntil(WinScreenOpen, 5.5f));
  EXPECT_EQ(game.round().star, 1);
  EXPECT_EQ(RoundEndGame::Stored(PrefKeys::StarLevel(1)), 1);
  EXPECT_EQ(RoundEndGame::Stored("Coin"), 5);
  EXPECT_EQ(RoundEndGame::Stored(PrefKeys::kCurrentLevel), 1);
  game.Run(0.5f);
  EXPECT_FALSE(OfferOpen(game)) << "it has shrunk away";
  EXPECT_TRUE(game.app().canBack);
}

TEST(WinScreenTest, TheOffersCountdownStandsStillWhilePausedAndWhileItsAdvertRuns) {
  RoundEndGame game(Ints({{"StarLevel1", 1}, {"Coin", 5}}));
  WinWithOneStar(game);
  Get3StarController& offer = *game.app().get3StarPanel;
  engine::Time::SetTimeScale(0);
  const float left = offer.timing;
  game.Run(3);
  EXPECT_EQ(offer.timing, left);
  engine::Time::SetTimeScale(1);

  game.adverts.AnswerAtOnce(std::nullopt);
  game.app().OnClick3Star();
  game.Run(6);
  EXPECT_EQ(offer.timing, left);
  ASSERT_TRUE(game.adverts.FinishWaiting(false));
  game.Run(0.5f);
  EXPECT_LT(offer.timing, left) << "a failed advert lets the countdown run on";
  EXPECT_FALSE(WinScreenOpen());

  // Watched to the end: three stars, paid for the two above the best of one.
  game.app().OnClick3Star();
  ASSERT_TRUE(game.adverts.FinishWaiting(true));
  ASSERT_TRUE(game.RunUntil(WinScreenOpen, 0.5f));
  EXPECT_EQ(game.round().star, 3);
  EXPECT_EQ(RoundEndGame::Stored(PrefKeys::StarLevel(1)), 3);
  EXPECT_EQ(RoundEndGame::Stored("Coin"), 5 + 10);
  EXPECT_EQ(RoundEndGame::Stored(PrefKeys::kCurrentLevel), 1);
  game.Run(2);
  for (const auto& star : WinGamePanel::Instance->listStarUI) EXPECT_TRUE(star->activeInHierarchy());
  // A reward arriving after the offer closed grants nothing more.
  game.app().On3StarRewarded();
  EXPECT_EQ(RoundEndGame::Stored("Coin"), 15);
}

TEST(WinScreenTest, BackOnTheWinScreenMovesOnAsNextDoes) {
  RoundEndGame game;
  game.Start("Normal/Level 1");
  game.Throw({RoundEndGame::kIntoTheCup});
  ASSERT_TRUE(game.RunUntil(WinScreenOpen));
  game.Back();
  EXPECT_FALSE(WinScreenOpen());
  game.Run(0.5f);
  EXPECT_EQ(game.round().currentLevel, 2);
  EXPECT_EQ(game.round().GameState, GAMESTATE::Playing);
  EXPECT_EQ(game.app().current, screen::game);
}

TEST(WinScreenTest, ReplayPlaysTheLevelAgainWithTheCoinsKept) {
  RoundEndGame game;
  game.Start("Normal/Level 1");
  game.Throw({RoundEndGame::kIntoTheCup});
  ASSERT_TRUE(game.RunUntil([&] { return game.Shows(kReplay); }));
  game.Press(kReplay);
  game.Run(0.5f);
  EXPECT_FALSE(WinScreenOpen());
  EXPECT_EQ(game.round().currentLevel, 1);
  EXPECT_EQ(game.round().GameState, GAMESTATE::Playing);
  EXPECT_EQ(game.round().totalCoin, 15);
  EXPECT_FALSE(game.app().topUI->activeSelf());
  // The same win again pays nothing more.
  game.Throw({RoundEndGame::kIntoTheCup});
  ASSERT_TRUE(game.RunUntil(WinScreenOpen));
  EXPECT_EQ(RoundEndGame::Stored("Coin"), 15);
}

// The first chapter in one sitting: each level won by its kept replay, then on through the win
// screen's next control (the offer of missing stars declined), storing stars and coins.
TEST(WinScreenTest, TheFirstChapterPlaysThroughTheNextControlInOneSession) {
  RoundEndGame game;
  game.Start("Normal/Level 1");
  int coins = 0;
  for (int level = 1; level <= 12; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    std::optional<Replay> kept = testing::LoadKeptSolution(level);
    ASSERT_TRUE(kept);
    ASSERT_EQ(game.round().currentLevel, level);
    game.Play(kept->steps);
    ASSERT_TRUE(game.RunUntil([&] { return WinScreenOpen() || OfferOpen(game); }, 8));
    if (OfferOpen(game)) game.app().get3StarPanel->OnClickBackBtn();
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows(kNext); }, 3));
    const int stars = RoundEndGame::Stored(PrefKeys::StarLevel(level));
    EXPECT_GE(stars, 1);
    coins += 5 * stars;
    EXPECT_EQ(RoundEndGame::Stored("Coin"), coins);
    EXPECT_EQ(RoundEndGame::Stored(PrefKeys::kCurrentLevel), level);
    game.Press(kNext);
    // Levels 5 and 10 offer the rating first; its cross plays on.
    if (RatePanel* rate = game.app().ratePanel; rate->gameObject()->activeSelf()) rate->ClosePanel();
  }
  EXPECT_EQ(RoundEndGame::Stored(PrefKeys::kLevelFinished), 12);
  game.Run(0.5f);
  EXPECT_EQ(game.app().current, screen::endchapter) << "chapter 2 opens through its prompt";
  EXPECT_TRUE(game.app().notiNextChapter->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
