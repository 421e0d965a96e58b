/*
 * These tests show and hide endless cups in a simulated scene and check which obstacle appears,
 * how a cup slides and what a scoring ball sets off. TestClimb stands in for the climb's
 * controller: a test sets its variety, the cup reads that through TotalRandom, and the cup's
 * reports back are counted. MakeCup wires a hidden cup to six obstacles, so SetActive(true) is the
 * moment at which a variant is chosen. Scene time moves on through Run.
 */
#include "game/targets/cup_trigger2.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/platform/random.h"
#include "game/targets/testing/cup_fixture.h"

namespace game {
namespace {

using testing::CupScene;

// The endless climb as the cups see it: a variety level, and what they report.
class TestClimb : public engine::Behaviour, public EndlessCupHost {
  PARABOLA_COMPONENT(TestClimb, engine::Behaviour)
 public:
  int variety = 0;
  int praised = 0, placedNext = 0;
  glm::vec3 praisedAt{0};
  int TotalRandom() const override { return variety; }
  void ActiveText(float x, float y, float z) override {
    ++praised;
    praisedAt = {x, y, z};
  }
  void OnShotSuccess() override { ++placedNext; }
};

struct EndlessCup {
  engine::GameObject* cup = nullptr;
  CupTrigger2* trigger = nullptr;
  std::vector<engine::GameObject*> obstacles;

  // Reads the obstacles' own active flags and returns the indices in rising order; an empty result
  // is how the sliding test recognises a slide.
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (size_t i = 0; i < obstacles.size(); ++i)
      if (obstacles[i]->activeSelf()) shown.push_back(static_cast<int>(i));
    return shown;
  }
};

struct CupTrigger2Test : ::testing::Test {
  CupScene scene;
  TestClimb* climb = nullptr;

  void SetUp() override {
    // A fixed seed makes the random picks repeat from run to run, which the counts checked below
    // rely on.
    engine::Random::InitState(11);
    scene.StartCupRound(1, 99);
    climb = scene.world.CreateObject("Endless")->AddComponent<TestClimb>();
  }

  // An endless cup with six obstacle variants, built hidden so each test shows it.
  EndlessCup MakeCup(bool withClimb = true) {
    EndlessCup c;
    testing::TestCup shape = scene.MakeCup({1, 0}, "TrueCup", false);
    c.cup = shape.cup;
    // Hidden before CupTrigger2 is added, so the references below are in place by the time the cup
    // is first shown.
    c.cup->SetActive(false);
    shape.trigger->GetComponent<engine::BoxCollider2D>()->SetEnabled(true);
    c.trigger = shape.trigger->AddComponent<CupTrigger2>();
    c.trigger->parent = c.cup;
    c.trigger->rb = shape.body;
    c.trigger->polygonCollider = c.cup->GetComponent<engine::PolygonCollider2D>();
    c.trigger->sprite = c.cup->transform()->GetChild(1)->gameObject()->GetComponent<engine::SpriteRenderer>();
    c.trigger->successParticle = shape.success;
    c.trigger->startScale = 0.9f;
    if (withClimb) c.trigger->endlessController = climb;
    for (int i = 0; i < 6; ++i) {
      c.obstacles.push_back(scene.world.CreateObject("Obstacle " + std::to_string(i)));
      c.trigger->objList.emplace_back(c.obstacles.back());
    }
    return c;
  }
};

TEST_F(CupTrigger2Test, ShowsOneObstacleWithinTheClimbsVariety) {
  struct Case {
    int variety;
    int highest;
  };
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{4, 3}, Case{6, 5}}) {
    climb->variety = c.variety;
    EndlessCup cup = MakeCup();
    std::set<int> seen;
    // With an even pick, one given variant out of six is missed in 30 showings with a chance of
    // (5/6)^30, about 0.4 percent.
    for (int i = 0; i < 30; ++i) {
      cup.cup->SetActive(true);
      const std::vector<int> shown = cup.Shown();
      ASSERT_EQ(shown.size(), 1u) << "variety " << c.variety;
      seen.insert(shown[0]);
      cup.cup->SetActive(false);
    }
    EXPECT_EQ(*seen.rbegin(), c.highest) << "variety " << c.variety;
    // Together with the highest index this rules out gaps: four distinct indices with 3 as the
    // highest can only be 0, 1, 2 and 3.
    EXPECT_EQ(static_cast<int>(seen.size()), c.highest + 1) << "variety " << c.variety;
  }
}

TEST_F(CupTrigger2Test, TheFirstCupBeforeTheClimbHasStartedShowsTheFirstObstacle) {
  EndlessCup cup = MakeCup(false);
  cup.cup->SetActive(true);
  EXPECT_EQ(cup.Shown(), std::vector<int>{0});
}

TEST_F(CupTrigger2Test, AtTheMostVariedSomeCupsSlideBackAndForthInsteadOfAnObstacle) {
  climb->variety = CupTrigger2::kMostVaried;
  EndlessCup cup = MakeCup();
  cup.trigger->right = true;
  int slides = 0;
  for (int i = 0; i < 40; ++i) {
    // An earlier slide leaves the cup elsewhere, so it goes back to x = 1 before the next showing.
    cup.cup->transform()->SetPosition({1, 0, 0});
    cup.cup->SetActive(true);
    if (cup.Shown().empty()) {
      ++slides;
      scene.Run(1.5f);
      EXPECT_LT(cup.cup->transform()->position().x, 0.5f) << "right: slides towards smaller x";
    } else {
      EXPECT_EQ(cup.Shown().size(), 1u);
    }
    cup.cup->SetActive(false);
    const float stopped = cup.cup->transform()->position().x;
    scene.Run(0.2f);
    EXPECT_EQ(cup.cup->transform()->position().x, stopped) << "hiding the cup stops its slide";
  }
  // At a chance of 0.2, 40 showings give about 8 slides; 3 to 19 pass.
  EXPECT_GT(slides, 2);
  EXPECT_LT(slides, 20);
}

TEST_F(CupTrigger2Test, ABallThatDropsInIsSetInTheCupForTheNextThrowAndTheCupMovesOn) {
  climb->variety = 1;
  EndlessCup cup = MakeCup();
  cup.cup->SetActive(true);
  cup.trigger->rb->SetIsKinematic(true);
  scene.Run(0.5f);
  EXPECT_NEAR(cup.cup->transform()->localScale().x, 0.9f, 1e-4);
  EXPECT_TRUE(cup.trigger->rb->isKinematic()) << "endless cups stay where they are put";
  // A value other than 0, so that the reset checked at the end can be seen.
  scene.round->currentTriggerCup = 2;
  engine::GameObject* ball = scene.MakeBall({1, 1.0f});
  scene.Run(0.5f);
  EXPECT_TRUE(ball->activeSelf()) << "the ball stays in play";
  EXPECT_NEAR(ball->transform()->position().x, 1, 1e-4);
  EXPECT_EQ(climb->praised, 1);
  EXPECT_EQ(climb->placedNext, 1);
  EXPECT_EQ(scene.round->CurrentCupSuccess(), 1);
  EXPECT_EQ(scene.Heard("WaterDrop"), 1);
  scene.Run(1.1f);
  EXPECT_FALSE(cup.cup->activeSelf());
  EXPECT_EQ(scene.round->currentTriggerCup, 0);
}

}  // namespace
}  // namespace game
