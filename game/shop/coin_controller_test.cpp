/*
 * Checks the coin flight in a running session: the sampled path, the split of a large award, the
 * counter's tag test, and delay and clearing. Each test builds its own CoinScene, sets the round's
 * total where it matters, starts a launch, advances the session and compares the shown number with
 * the count of active coin sprites.
 */
#include "game/shop/coin_controller.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/replay/session.h"
#include "game/round/game_controller.h"
#include "game/screens/reward.h"

namespace game {
namespace {

// The shipped main scene, whose coins fly into the top bar's counter.
struct CoinScene {
  // The frames let the scene's components wake, since the helpers below dereference
  // CoinController::Instance unchecked.
  CoinScene() { session.RunFrames(2); }
  CoinController& coins() const { return *CoinController::Instance; }
  Coin& counter() const { return *coins().counter; }
  int Shown() const { return std::atoi(counter().coinText->text.c_str()); }
  // A sprite is active only between its launch and its landing, so active ones are those in the
  // air.
  int Flying() const {
    int n = 0;
    for (const auto& coin : coins().listCoin) n += coin->activeSelf() ? 1 : 0;
    return n;
  }
  Session session;
};

TEST(CoinControllerTest, TheFlightPathEndsOnTheCounterAndSkipsTheStart) {
  CoinScene scene;
  CoinController& coins = scene.coins();
  coins.DrawQuaraticCurve();
  const glm::vec3 start = coins.point0->transform()->position(), end = coins.point2->transform()->position();
  // At t = 1 the other two weights are zero, so exact equality holds. back() is the 50th slot,
  // which is filled only if numPoint is 50.
  EXPECT_EQ(coins.position.back(), end);
  EXPECT_NE(coins.position.front(), start);
  EXPECT_EQ(CoinController::CalculateQuadraticBeziedPoint(0.5f, {0, 0, 0}, {2, 2, 0}, {4, 0, 0}), glm::vec3(2, 1, 0));
}

// An award of 40: the counter jumps by 25 at once, then 15 coins land one by one.
TEST(CoinControllerTest, AnAwardAboveFifteenJumpsByTheRestAndFliesFifteen) {
  CoinScene scene;
  GameController::Instance->totalCoin = 100;
  Reward::ShowArriving(40, scene.counter().coinText);
  EXPECT_EQ(scene.Shown(), 125);
  scene.session.RunFrames(3);
  EXPECT_GT(scene.Flying(), 0);
  EXPECT_LT(scene.Shown(), 140);
  // With the default timings the 15th coin leaves 14 × 0.08 = 1.12 s after the first and flies 0.6
  // s, about 1.72 s in all, so 2.5 s leaves a margin.
  scene.session.RunSeconds(2.5f);
  EXPECT_EQ(scene.Shown(), 140);
  EXPECT_EQ(scene.Flying(), 0) << "every coin is back, hidden, at its launch point";
  for (const auto& coin : scene.coins().listCoin) EXPECT_EQ(coin->transform()->localPosition(), glm::vec3(0));
}

TEST(CoinControllerTest, NothingFliesForNoCoinsAndOnlyCoinsCountAtTheCounter) {
  CoinScene scene;
  GameController::Instance->totalCoin = 7;
  // Setting totalCoin does not refresh the text, so the test writes it by hand.
  scene.counter().coinText->text = "7";
  Reward::ShowArriving(0, scene.counter().coinText);
  scene.session.RunSeconds(1);
  EXPECT_EQ(scene.Flying(), 0);
  EXPECT_EQ(scene.Shown(), 7);
  engine::GameObject* stranger = scene.session.world().CreateObject("Ball");
  stranger->SetTag("Ball");
  scene.counter().Receive(*stranger);
  EXPECT_EQ(scene.Shown(), 7);
  // The tag test comes before the hiding, so a stranger stays active.
  EXPECT_TRUE(stranger->activeSelf());
}

TEST(CoinControllerTest, ALaunchStartsAfterItsDelayAndClearingPutsEveryCoinBack) {
  CoinScene scene;
  CoinController& coins = scene.coins();
  coins.ActiveEffect(5, 0.5f);
  scene.session.RunSeconds(0.4f);
  EXPECT_EQ(scene.Flying(), 0);
  // Now 0.7 s in, 0.2 s past the delay: the first coins are up and, at 0.6 s a flight, none has
  // landed.
  scene.session.RunSeconds(0.3f);
  EXPECT_GT(scene.Flying(), 0);
  coins.Clear();
  EXPECT_EQ(scene.Flying(), 0);
  EXPECT_FALSE(coins.move);
}

}  // namespace
}  // namespace game
