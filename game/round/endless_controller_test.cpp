// The endless climb's scoring and its misses.
#include "game/round/endless_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/round/check_trigger_endless.h"
#include "game/round/testing/level_fixture.h"
#include "game/services/scripted_ads_service.h"

namespace game {
namespace {

using testing::RoundScene;

TEST(EndlessControllerTest, ObstacleVarietyFollowsTheScoreThresholds) {
  struct Case {
    int score, previous, expected;
  };
  // The pairs 4 and 5, 8 and 9 sit on either side of a threshold. 40 and 59 must return previous
  // unchanged, and 60 must ignore it.
  for (const Case c : {Case{0, 0, 1}, Case{4, 1, 1}, Case{5, 1, 2}, Case{8, 1, 2}, Case{9, 2, 3}, Case{39, 6, 7},
                       Case{40, 6, 6}, Case{59, 3, 3}, Case{60, 3, 7}, Case{61, 6, 7}})
    EXPECT_EQ(EndlessController::TotalRandomFor(c.score, c.previous), c.expected) << "score " << c.score;
}

// A round scene with a controller and two listed balls of 20 dots each, so a reduction can be
// checked on either ball. The tests call the controller directly and do not advance the scene.
struct Climb {
  RoundScene scene;
  EndlessController* climb = nullptr;
  std::vector<Ball*> balls;

  Climb() {
    climb = scene.world.CreateObject("Climb")->AddComponent<EndlessController>();
    for (int i = 0; i < 2; ++i) {
      Ball* ball = scene.world.CreateObject("Ball")->AddComponent<Ball>();
      ball->numberOfDots = 20;
      balls.push_back(ball);
      climb->ballList.emplace_back(ball);
    }
  }
};

TEST(EndlessControllerTest, AScoreJumpPastTwoThresholdsShortensThePreviewOnceAtATime) {
  Climb c;
  c.climb->SetCurrentScore(9);
  EXPECT_EQ(c.balls[0]->numberOfDots, 20);
  // 23 is past both 10 and 20, but a single call may take only one dot.
  c.climb->SetCurrentScore(23);
  EXPECT_EQ(c.balls[0]->numberOfDots, 19) << "only the 10-point reduction";
  EXPECT_TRUE(c.climb->flag10);
  EXPECT_FALSE(c.climb->flag20);
  c.climb->SetCurrentScore(24);
  EXPECT_EQ(c.balls[1]->numberOfDots, 18) << "the 20-point one on the next change";
  // Both lower flags are set by now, so the next threshold compared is 30, and 25 does not pass
  // it.
  c.climb->SetCurrentScore(25);
  EXPECT_EQ(c.balls[1]->numberOfDots, 18) << "nothing more until 30 is passed";
  EXPECT_EQ(c.scene.round->currentScoreEndless, 25);
}

TEST(EndlessControllerTest, CleanShotsInARowScoreMoreAndARimTouchEndsTheCombo) {
  Climb c;
  c.climb->ActiveText(0, 0, 0);  // clean: combo 1, +2
  c.climb->ActiveText(0, 0, 0);  // clean: combo 2, +3
  EXPECT_EQ(c.climb->CurrentScore(), 5);
  // Stands in for a rim contact; the shot then adds only 1 to the 5 points so far.
  c.scene.round->currentTriggerCup = 1;
  c.climb->ActiveText(0, 0, 0);  // touched the rim: combo 0, +1
  EXPECT_EQ(c.climb->CurrentScore(), 6);
  EXPECT_EQ(c.climb->currentCombo, 0);
}

// Three misses offer the continue when an interstitial is ready (or in a test build); after the
// continue the next miss ends the climb; with nothing ready the third miss ends it.
TEST(CheckTriggerEndlessTest, MissesEndTheClimbWithOneContinue) {
  struct Case {
    bool interstitialReady, testBuild;
    bool offered;
  };
  // Either a ready interstitial or a test build is enough for the offer; the last case has
  // neither.
  for (const Case k : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
    RoundScene scene;
    auto ads = std::make_unique<ScriptedAdsService>();
    ads->interstitialReady = k.interstitialReady;
    // The previous service is kept so that the end of the loop body can put it back before the
    // next case.
    std::unique_ptr<AdsService> previous = AdsService::SetInstance(std::move(ads));
    scene.app->isTest = k.testBuild;
    scene.round->GameState = GAMESTATE::Playing;
    auto* catcher = scene.world.CreateObject("Catcher")->AddComponent<CheckTriggerEndless>();
    for (int miss = 1; miss <= 2; ++miss) {
      // Check does not count by itself. The trigger callback normally does that, so the test
      // raises the count by hand.
      ++catcher->currentTrigger;
      // Counts 1 and 2 are below the default limit of 3, and no continue has been offered yet, so
      // Check just returns.
      catcher->Check();
      EXPECT_FALSE(scene.app->gameOverScreenOpen) << "miss " << miss;
    }
    ++catcher->currentTrigger;
    catcher->Check();
    const bool offered = !scene.app->calls.empty() && scene.app->calls.back() == "OpenContinuePanel";
    EXPECT_EQ(offered, k.offered);
    // The two outcomes exclude each other: the third miss opens either the continue panel or the
    // game over screen.
    EXPECT_EQ(scene.app->gameOverScreenOpen, !k.offered);
    if (k.offered) {
      EXPECT_TRUE(catcher->isContinue);
      EXPECT_EQ(catcher->currentTrigger, 0);
      // The count goes from 0 to 1, which ends the climb at once because isContinue is set.
      ++catcher->currentTrigger;
      catcher->Check();
      EXPECT_TRUE(scene.app->gameOverScreenOpen) << "the first miss after the continue";
    }
    AdsService::SetInstance(std::move(previous));
  }
}

}  // namespace
}  // namespace game
