// The timed rounds of the round controller: the countdown bar, the targets that keep appearing
// at free spawn points, and the balls handed out from the pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/platform/random.h"
#include "game/round/game_controller.h"
#include "game/round/object_pool.h"
#include "game/round/pools_manager.h"
#include "game/round/spawn_position.h"
#include "game/round/testing/level_fixture.h"
#include "game/targets/glass_controller.h"

namespace game {
namespace {

using testing::MakeTemplate;
using testing::RoundScene;

// Spawn points on the template unless a test asks for another number, and so the number of
// standing targets at which spawning has to stop.
constexpr int kPoints = 4;

// A timed round on a template with `points` spawn points; bottle maps get the holder of their
// spawned targets (child 0 of the level root's child 2) and a plain target to copy.
struct TimedRound {
  RoundScene scene;
  engine::GameObject* holder = nullptr;
  engine::GameObject* original = nullptr;

  // Seeding comes first so that the waits between targets and the choice of points repeat from run
  // to run. The time and both goals go onto the map before the round starts on it, and a test can
  // still swap the prefab or add parts to the scene before it calls Start.
  explicit TimedRound(MODE mode, float seconds = 60, int target = 3, int points = kPoints) {
    engine::Random::InitState(7);
    engine::GameObject* root = MakeTemplate(scene.world, mode, 1, points);
    auto* map = root->GetComponent<LevelMap>();
    map->Challenge_totalTime = seconds;
    map->Challenge_TotalTargetBall = target;
    map->Challenge_TotalTargetBottle = target;
    const auto& spawns = root->transform()->GetChild(0)->Find("CheckPoint")->children();
    // Two units apart at height 2: four points lie at x -3, -1, 1 and 3, so targets on different
    // points never share a position.
    for (size_t i = 0; i < spawns.size(); ++i) spawns[i]->SetLocalPosition({static_cast<float>(i) * 2 - 3, 2, 0});
    scene.round->gameMode = GameMode::Challenge;
    scene.StartRound(root);
    engine::GameObject* spawned = scene.world.CreateObject("Spawned", root->transform());
    holder = scene.world.CreateObject("Targets", spawned->transform());
    original = scene.world.CreateObject("Target original");
    // The original is inactive, so it does not stand in the scene as a target of its own.
    original->SetActive(false);
    scene.round->glassPrefab = original;
  }

  // The round's own set-up, as the application starts it.
  void Start() { scene.round->SetUp(LevelData(1)); }

  // A set isCanSpawn counts as taken here, whatever its name suggests: the count is 1 once the
  // first target stands and 0 after that target goes. Empty entries of the list are passed over.
  int Occupied() const {
    const auto& points = scene.round->spawnPositions;
    return static_cast<int>(std::count_if(points.begin(), points.end(), [](const auto& p) { return p && p->isCanSpawn; }));
  }
};

TEST(TimedRoundTest, TargetsComeUpOneAtATimeUntilEveryPointIsTakenAndAgainWhenOneIsFreed) {
  TimedRound timed(MODE::MODE5);
  timed.Start();
  EXPECT_EQ(timed.Occupied(), 1) << "the first target stands at once";
  EXPECT_EQ(timed.holder->transform()->childCount(), 1);
  // The leading 0 is the target that stands at once, so the size is the number of targets seen so
  // far and entry i is the time at which target i came up.
  std::vector<float> comeUpAt{0};
  // Three more targets at the longest gap of 3 s need 9 s; the rest of the 12 s shows that no
  // fifth one follows.
  for (float t = 0; t < 12; t += 1.0f / 60) {
    timed.scene.world.Frame(1.0f / 60);
    if (timed.Occupied() > static_cast<int>(comeUpAt.size())) comeUpAt.push_back(t);
  }
  ASSERT_EQ(comeUpAt.size(), static_cast<size_t>(kPoints));
  for (size_t i = 1; i < comeUpAt.size(); ++i) {
    // An arrival is noticed at a frame, not at its exact moment, so both limits give way by 0.02
    // s, a little more than one frame of 1/60 s.
    EXPECT_GE(comeUpAt[i] - comeUpAt[i - 1], 1.0f - 0.02f) << "target " << i;
    EXPECT_LE(comeUpAt[i] - comeUpAt[i - 1], 3.0f + 0.02f) << "target " << i;
  }
  EXPECT_EQ(timed.holder->transform()->childCount(), kPoints) << "nothing more while every point is taken";

  // Each target stands on its own point.
  std::vector<glm::vec3> places;
  for (engine::Transform* target : timed.holder->transform()->children()) places.push_back(target->position());
  for (size_t i = 0; i < places.size(); ++i)
    for (size_t j = i + 1; j < places.size(); ++j) EXPECT_NE(places[i], places[j]);

  // Freeing the point leaves its old target in place, so the holder ends with five children while
  // four points are taken. The 3.1 s outlast the longest gap.
  timed.scene.round->FreeSpawnPoint(2);
  timed.scene.Run(3.1f);
  EXPECT_EQ(timed.Occupied(), kPoints);
  ASSERT_EQ(timed.holder->transform()->childCount(), kPoints + 1);
  // The new target is the holder's last child, and it can only stand on point 2, the one that was
  // free.
  const glm::vec3 refilled = timed.holder->transform()->GetChild(kPoints)->position();
  EXPECT_EQ(refilled, timed.scene.round->checkPoint->transform()->GetChild(2)->position());
}

TEST(TimedRoundTest, ABottleThatGoesFreesItsPoint) {
  TimedRound timed(MODE::MODE5);
  engine::GameObject* glassObject = timed.scene.world.CreateObject("Glass original");
  glassObject->SetActive(false);
  glassObject->AddComponent<GlassController>();
  // The glass replaces the plain target before Start, because the first target is copied during
  // the set-up.
  timed.scene.round->glassPrefab = glassObject;
  timed.Start();
  // Far shorter than the 1 s minimum gap, so the first glass is still the sole one.
  timed.scene.Run(0.1f);
  ASSERT_EQ(timed.Occupied(), 1);
  engine::GameObject* glass = timed.holder->transform()->GetChild(timed.holder->transform()->childCount() - 1)->gameObject();
  // Switching the glass off is all the test does; the point has to come free without a call to
  // FreeSpawnPoint from here.
  glass->SetActive(false);
  EXPECT_EQ(timed.Occupied(), 0);
}

TEST(TimedRoundTest, TheBarTakesTheColourOfTheShareOfTimeLeft) {
  TimedRound timed(MODE::MODE4);
  timed.Start();
  const GameController& round = *timed.scene.round;
  // The bar's present colour, which must come back untouched while at least three quarters of the
  // time are left.
  const engine::Color current = engine::Color::FromBytes(1, 2, 3);
  struct Case {
    float fill;
    engine::Color expected;
  };
  // Each limit belongs to the band above it: 0.75 still keeps the present colour and 0.7499
  // already gives color2, and the same holds at 0.5 and 0.25.
  for (const Case c : {Case{1.0f, current}, Case{0.75f, current}, Case{0.7499f, round.color2}, Case{0.5f, round.color2},
                       Case{0.4999f, round.color3}, Case{0.25f, round.color3}, Case{0.2499f, round.color4},
                       Case{0.0f, round.color4}})
    EXPECT_EQ(round.TimeBarColor(c.fill, current), c.expected) << "fill " << c.fill;
}

TEST(TimedRoundTest, TheClockEndsTheRoundUnlessTheGoalWasReachedBeforeIt) {
  for (const bool scores : {false, true}) {
    // The goal is a single success, so one call reaches it, and the clock is short enough to run
    // out within the test.
    TimedRound timed(MODE::MODE4, 0.6f, 1);
    auto* fill = timed.scene.world.CreateObject("Fill")->AddComponent<engine::Image>();
    timed.scene.round->fillTime = fill;
    timed.Start();
    timed.scene.Run(0.3f);
    EXPECT_LT(fill->fillAmount, 1.0f);
    // The goal reached with 0.3 s left: the win waits a second, past the end of the clock.
    if (scores) timed.scene.round->SetCurrentCupSuccess(1);
    // The win is due about 1.3 s after the start and the clock ends at 0.6 s. Running to 1.8 s
    // passes both, so a game over that ignored the reached goal would show.
    timed.scene.Run(1.5f);
    EXPECT_EQ(timed.scene.app->winScreenOpen, scores);
    EXPECT_EQ(timed.scene.app->gameOverScreenOpen, !scores);
  }
}

TEST(TimedRoundTest, BallsComeFromThePoolAtTheBallPositionWhileTheClockRuns) {
  TimedRound timed(MODE::MODE4, 2);
  RoundScene* scene = &timed.scene;
  engine::GameObject* poolsObject = scene->world.CreateObject("Pools");
  auto* pools = poolsObject->AddComponent<PoolsManager>();
  auto* balls = scene->world.CreateObject("Balls", poolsObject->transform())->AddComponent<ObjectPool>();
  balls->pooledObject = scene->world.CreateObject("Ball original");
  balls->pooledObject->SetActive(false);
  balls->willGrow = true;
  pools->ball = balls;
  scene->round->levelMap->ballPosition->transform()->SetLocalPosition({-3, -5, 0});
  // The pool and the ball position must be in place by now, since the first ball is handed out
  // during the set-up.
  timed.Start();
  engine::GameObject* first = scene->round->currentBallObj;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform()->parent(), balls->transform());
  EXPECT_EQ(glm::vec2(first->transform()->position()), glm::vec2(-3, -5));
  scene->round->ActiveNextBall();
  scene->Run(0.5f);  // the start's freeze, then the quarter second after the throw
  engine::GameObject* second = scene->round->currentBallObj;
  EXPECT_NE(second, first);
  EXPECT_TRUE(second->activeSelf());
  scene->Run(2);  // the clock runs out
  // The clock of 2 s has ended after 2.5 s of running. The 0.3 s that follow exceed the quarter
  // second a new ball takes, so a late one would be noticed.
  scene->round->ActiveNextBall();
  scene->Run(0.3f);
  EXPECT_EQ(scene->round->currentBallObj.get(), second) << "no ball after the end";
}

}  // namespace
}  // namespace game
