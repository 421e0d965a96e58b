/*
 * Plays whole rounds in a scene fixture and checks how they end: which counter wins under each
 * rule, how a throw leads to the next ball, when the last ball loses, and what a win stores and
 * reports. Time is simulated: StartRound puts a map in play, Run advances the clock, and throws,
 * cups, stars and breaks are reported by calling the controller directly. Tests let 0.3 s pass
 * after StartRound before the first such call. Delays are checked from both sides, with one look
 * just before the deadline and another just after it.
 */
#include "game/round/game_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/player_prefs.h"
#include "game/progress/pref_info1.h"
#include "game/round/testing/level_fixture.h"
#include "game/services/scripted_ads_service.h"

namespace game {
namespace {

using testing::MakeTemplate;
using testing::RoundScene;

// Throws ball after ball the way a launched ball reports it: next ball, then the last-ball check.
void ThrowCurrentBall(RoundScene& scene) {
  scene.round->ActiveNextBall();
  // On the last ball this only starts a countdown; its result shows about four seconds later.
  scene.round->CheckNoBall();
}

TEST(GameControllerTest, StarsFollowTheBallsLeftWhenTheCupIsScored) {
  struct Case {
    int throwsBeforeTheWinningOne;
    int stars;
  };
  // With three balls the stars are three minus the throws wasted before the winning one: none
  // wasted gives 3, one gives 2, two give 1.
  for (const Case c : {Case{0, 3}, Case{1, 2}, Case{2, 1}}) {
    RoundScene scene;
    scene.StartRound(MakeTemplate(scene.world, MODE::MODE1, 3));
    scene.Run(0.3f);
    for (int i = 0; i < c.throwsBeforeTheWinningOne; ++i) {
      ThrowCurrentBall(scene);
      scene.Run(0.5f);
    }
    // The winning ball is thrown before its cup is reported, as in play. The counter has therefore
    // already moved past it when the stars are worked out, and a win with the first ball must
    // still give three.
    ThrowCurrentBall(scene);
    scene.Run(0.5f);  // the counter advances 0.25 s after the throw
    scene.round->SetCurrentCupSuccess(1);
    EXPECT_EQ(scene.round->GameState, GAMESTATE::EndGame);
    EXPECT_EQ(scene.round->star, c.stars) << "won with ball " << c.throwsBeforeTheWinningOne + 1;
  }
}

TEST(GameControllerTest, ALevelClaimingMoreBallsThanSlotsStopsAtTheLastSlot) {
  RoundScene scene;
  // The claimed count alone would allow all the throws below, so only the number of slots can stop
  // the advance. Starting from slot 0, kBallSlots - 1 throws reach the last slot and the two after
  // that must leave the current ball there.
  LevelMap* map = scene.StartRound(MakeTemplate(scene.world, MODE::MODE1, LevelMap::kBallSlots + 2));
  scene.Run(0.3f);
  for (int i = 0; i < LevelMap::kBallSlots + 1; ++i) {
    ThrowCurrentBall(scene);
    scene.Run(0.5f);
  }
  EXPECT_EQ(scene.round->currentBallObj.get(), map->listBall[LevelMap::kBallSlots - 1].get());
}

TEST(GameControllerTest, TheLastBallLosesFourSecondsLaterUnlessTheCupIsScored) {
  for (bool scores : {false, true}) {
    RoundScene scene;
    scene.StartRound(MakeTemplate(scene.world, MODE::MODE1, 1));
    scene.Run(0.3f);
    ThrowCurrentBall(scene);
    // Half a second short of the four-second check, so the round must still be open.
    scene.Run(3.5f);
    EXPECT_EQ(scene.round->GameState, GAMESTATE::Playing);
    // The cup arrives at 3.5 s, inside the wait. The next run goes on to 4.5 s and crosses the
    // deadline in both cases, so a scored round also has to stay ended when the check falls due.
    if (scores) scene.round->SetCurrentCupSuccess(1);
    scene.Run(1.0f);
    EXPECT_EQ(scene.round->GameState, GAMESTATE::EndGame);
    EXPECT_EQ(scene.round->isInGame, false);
  }
}

TEST(GameControllerTest, ALateCupChangesNothingOnceTheGameOverPanelIsOpen) {
  RoundScene scene;
  scene.StartRound(MakeTemplate(scene.world, MODE::MODE1, 1));
  scene.Run(0.3f);
  ThrowCurrentBall(scene);
  scene.Run(4.5f);
  ASSERT_TRUE(scene.app->gameOverScreenOpen);
  // Compared with its value before the cup, so the test does not depend on what a lost round
  // leaves in star.
  const int starBefore = scene.round->star;
  // The loss has already set EndGame. Without this line the cup could be turned away for the state
  // alone, and the open panel would go untested.
  scene.round->GameState = GAMESTATE::Playing;  // even a cup arriving while still "playing"
  scene.round->SetCurrentCupSuccess(1);
  EXPECT_EQ(scene.round->star, starBefore);
  EXPECT_FALSE(scene.round->canClickPause);
}

TEST(GameControllerTest, TheLastStarWinsAfterItsDelay) {
  RoundScene scene;
  scene.StartRound(MakeTemplate(scene.world, MODE::MODE2, 3));
  scene.Run(0.3f);
  scene.round->SetCurrentStarCollected(1);
  // The template's map asks for two stars, so this one meets the goal and starts the delay.
  scene.round->SetCurrentStarCollected(2);
  // Together the two runs pin the delay down: still playing at 1.0 s, over by 1.1 s.
  scene.Run(1.0f);
  EXPECT_EQ(scene.round->GameState, GAMESTATE::Playing);
  scene.Run(0.1f);
  EXPECT_EQ(scene.round->GameState, GAMESTATE::EndGame);
}

TEST(GameControllerTest, FollowTheBallMapsBringTheNextBallToWhereTheLastOneWas) {
  RoundScene scene;
  LevelMap* map = scene.StartRound(MakeTemplate(scene.world, MODE::MODE6, 2));
  scene.Run(0.3f);
  // The position is saved before the throw, because the next ball is placed from it when it comes
  // into play.
  scene.round->SaveTransformCurrentBall(4, 2, 0);
  ThrowCurrentBall(scene);
  // Just past the 0.25 s after which the counter advances.
  scene.Run(0.3f);
  ASSERT_EQ(scene.round->currentBallObj.get(), map->listBall[1].get());
  EXPECT_EQ(map->listBall[1]->transform()->position(), glm::vec3(4, 2, 0));
  EXPECT_TRUE(map->listBall[1]->activeInHierarchy());
}

TEST(GameControllerTest, NoBallComesAfterTheLast) {
  RoundScene scene;
  LevelMap* map = scene.StartRound(MakeTemplate(scene.world, MODE::MODE1, 2));
  scene.Run(0.3f);
  ThrowCurrentBall(scene);
  scene.Run(0.3f);
  ThrowCurrentBall(scene);
  scene.Run(0.3f);
  // The second throw still advances the counter, to 2, while the current ball stays at index 1.
  // The map has a ball object at index 2 as well, so it is the level's ball count that must keep
  // that one inactive.
  EXPECT_EQ(scene.round->currentBall, 2);
  EXPECT_EQ(scene.round->currentBallObj.get(), map->listBall[1].get());
  EXPECT_FALSE(map->listBall[2]->activeInHierarchy());
}

enum class Counter { Cups, Stars, Breaks };

// The value is the new total and not an increment, so one call with 2 meets a goal of 2.
void Drive(GameController& round, Counter counter, int value) {
  switch (counter) {
    case Counter::Cups: return round.SetCurrentCupSuccess(value);
    case Counter::Stars: return round.SetCurrentStarCollected(value);
    case Counter::Breaks: return round.SetNumberGlassBreak(value);
  }
}

TEST(GameControllerTest, EachRuleWinsOnItsOwnGoalOnly) {
  struct Case {
    MODE mode;
    Counter counter;
    int value;
    bool wins;
    float endsAfter;  // seconds until the round is over; the win screen follows
  };
  // Modes are paired with the counter that should win and with one that should not. MODE4 wins on
  // two cups but not on two breaks, and MODE5 the other way round. MODE3 and MODE6 win in none of
  // their rows. The 1.02 s for stars lies just beyond their one-second delay.
  const Case cases[] = {
      {MODE::MODE1, Counter::Cups, 1, true, 0},        {MODE::MODE1, Counter::Stars, 2, false, 0},
      {MODE::MODE2, Counter::Stars, 2, true, 1.02f},   {MODE::MODE2, Counter::Cups, 1, false, 0},
      {MODE::MODE3, Counter::Breaks, 2, false, 0},     {MODE::MODE3, Counter::Cups, 1, false, 0},
      {MODE::MODE4, Counter::Cups, 2, true, 0},        {MODE::MODE4, Counter::Breaks, 2, false, 0},
      {MODE::MODE5, Counter::Breaks, 2, true, 0},      {MODE::MODE5, Counter::Cups, 2, false, 0},
      {MODE::MODE6, Counter::Cups, 1, false, 0},
  };
  for (const Case& c : cases) {
    RoundScene scene;
    // Rounds on these two modes are played as challenges, and their win screen comes later than on
    // the others.
    const bool timed = c.mode == MODE::MODE4 || c.mode == MODE::MODE5;
    scene.round->gameMode = timed ? GameMode::Challenge : GameMode::Normal;
    LevelMap* map = scene.StartRound(MakeTemplate(scene.world, c.mode, 3));
    // Both goals are set to 2, whichever the mode uses. The wrong counter then reaches the other
    // mode's goal too, so a mix-up of the two would show as a false win.
    map->Challenge_TotalTargetBall = map->Challenge_TotalTargetBottle = 2;
    scene.Run(0.3f);
    Drive(*scene.round, c.counter, c.value);
    const std::string label = std::string(ToString(c.mode)) + " counter " + std::to_string(static_cast<int>(c.counter));
    if (c.wins && c.endsAfter > 0) {
      // The goal is met but the round must not be over until the delay has passed.
      EXPECT_EQ(scene.round->GameState, GAMESTATE::Playing) << label;
      scene.Run(c.endsAfter);
    }
    EXPECT_EQ(scene.round->GameState, c.wins ? GAMESTATE::EndGame : GAMESTATE::Playing) << label;
    if (timed && c.wins) {
      // Timed maps show the win screen somewhere between 0.9 s and 1.9 s after the round ends: not
      // yet here, but open after the run below.
      scene.Run(0.9f);
      EXPECT_FALSE(scene.app->winScreenOpen) << label << ": timed maps win after a delay";
    }
    // For rows that do not win, this second gives a wrong win screen time to open.
    scene.Run(1.0f);
    EXPECT_EQ(scene.app->winScreenOpen, c.wins) << label;
  }
}

TEST(GameControllerTest, TheCheckAfterTheLastBallLosesOnlyWhereTheGoalCounts) {
  struct Case {
    MODE mode;
    bool loses;
  };
  for (const Case c : {Case{MODE::MODE1, true}, Case{MODE::MODE2, true}, Case{MODE::MODE3, true},
                       Case{MODE::MODE4, false}, Case{MODE::MODE6, false}}) {
    RoundScene scene;
    scene.StartRound(MakeTemplate(scene.world, c.mode, 1));
    scene.Run(0.3f);
    ThrowCurrentBall(scene);
    // Half a second past the four-second check, so a mode that is still playing here was spared by
    // it and is not merely waiting.
    scene.Run(4.5f);
    EXPECT_EQ(scene.round->GameState, c.loses ? GAMESTATE::EndGame : GAMESTATE::Playing) << ToString(c.mode);
    EXPECT_EQ(scene.app->gameOverScreenOpen, c.loses) << ToString(c.mode);
  }
}

// A round with the progress store and a scripted advert service, to see what a win keeps and
// reports.
struct WinScene : RoundScene {
  PrefInfo1* store = nullptr;
  ScriptedAdsService* ads = nullptr;
  std::unique_ptr<AdsService> previous;

  WinScene() {
    // Each scene starts from empty preferences, which the cases run in a loop rely on when they
    // expect counts of exactly 1.
    engine::PlayerPrefs::OpenInMemory();
    store = world.CreateObject("PrefInfo1")->AddComponent<PrefInfo1>();
    auto service = std::make_unique<ScriptedAdsService>();
    // The plain pointer is taken before the move below hands the service over; it stays valid only
    // while that service is installed.
    ads = service.get();
    previous = AdsService::SetInstance(std::move(service));
  }
  // Puts the earlier service back, so later tests do not report to this scene's one.
  ~WinScene() { AdsService::SetInstance(std::move(previous)); }

  void WinLevel(int level, GameMode kind, ChallengeMode challenge = ChallengeMode::TimeLimit) {
    round->gameMode = kind;
    round->challengeMode = challenge;
    // Challenge wins are played on a MODE1 map as well, so that a single cup wins whatever the
    // kind of round. What differs is only how the win is recorded.
    StartRound(MakeTemplate(world, MODE::MODE1, 3), level);
    Run(0.3f);
    round->SetCurrentCupSuccess(1);
    Run(1.0f);
  }
};

TEST(GameControllerTest, ANormalWinKeepsTheLevelAndReportsTheEndOfAPremiumChapter) {
  // A chapter has 12 levels: 72 ends chapter 6, which is premium; 60 ends chapter 5, which is not;
  // 71 ends no chapter.
  struct Case {
    int level;
    bool premiumChapterEnd;
  };
  // Chapters from 6 on are premium unless tuned otherwise.
  for (const Case c : {Case{72, true}, Case{60, false}, Case{71, false}}) {
    WinScene scene;
    scene.WinLevel(c.level, GameMode::Normal);
    const std::string label = "level " + std::to_string(c.level);
    ASSERT_TRUE(scene.app->winScreenOpen) << label;
    EXPECT_EQ(scene.store->GetStateLevel(c.level), PrefInfo1::kLevelWon) << label;
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalUnlockedLevel_Normal", 1), c.level) << label;
    EXPECT_EQ(scene.store->GetCurrentLevel(), c.level) << label;
    EXPECT_EQ(scene.store->GetLevelFinished(), 1) << label;
    // The shorter text counts the event of any premium chapter and the next line only that of
    // chapter 6. Together they rule out a report under a wrong chapter number.
    EXPECT_EQ(scene.ads->Count("LogEvent premium_chap_"), c.premiumChapterEnd ? 1 : 0) << label;
    EXPECT_EQ(scene.ads->Count("LogEvent premium_chap_006_end"), c.premiumChapterEnd ? 1 : 0) << label;
    // Connectivity is reported at the end of any chapter, premium or not, so 60 counts here as
    // well as 72.
    EXPECT_EQ(scene.ads->Count("LogInternet"), c.level % 12 == 0 ? 1 : 0) << label;
    EXPECT_EQ(scene.ads->Count("ShowInterstitial"), 1) << label;
  }
}

TEST(GameControllerTest, AChapterEndReportsConnectivityOnlyAtTheFrontierAndCountsAFinishOnce) {
  WinScene scene;
  // Level 30 lies in chapter 3, so progress is already past level 24, the end of chapter 2. The
  // stars set below make this win a repeat.
  scene.store->SetCurrentLevel(30);
  scene.store->SetStarOfLevel(24, 3);
  scene.WinLevel(24, GameMode::Normal);
  EXPECT_EQ(scene.ads->Count("LogInternet"), 0) << "chapter 2 was finished before";
  EXPECT_EQ(scene.store->GetLevelFinished(), 0) << "the level had its stars already";
  EXPECT_EQ(scene.store->GetCurrentLevel(), 30) << "a replayed level does not lower the progress";
}

TEST(GameControllerTest, AChallengeWinStoresItsNextLevelAndLeavesTheChaptersAlone) {
  struct Case {
    ChallengeMode challenge;
    const char* key;
  };
  for (const Case c : {Case{ChallengeMode::TimeLimit, "CurrentLevelTimeLimit"},
                       Case{ChallengeMode::ShotTheBottle, "CurrentLevelShotTheBottle"},
                       Case{ChallengeMode::HardestPuzzle, "CurrentLevelHardestPuzzle"}}) {
    WinScene scene;
    scene.WinLevel(4, GameMode::Challenge, c.challenge);
    EXPECT_TRUE(scene.app->winScreenOpen) << c.key;
    // The challenge's own key holds the level to play next, 5 after winning 4, whereas
    // TotalUnlockedLevel_Challenge below holds the level just won.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, 1), 5) << c.key;
    EXPECT_EQ(scene.store->GetStateLevel(4), PrefInfo1::kLevelNone) << c.key;
    EXPECT_EQ(scene.store->GetCurrentLevel(), 0) << c.key;
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalUnlockedLevel_Challenge", 0), 4) << c.key;
    EXPECT_EQ(scene.ads->Count("ShowInterstitial"), 1) << c.key;
  }
}

}  // namespace
}  // namespace game
