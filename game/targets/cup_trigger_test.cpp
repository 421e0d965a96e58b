/*
 * These tests run CupTrigger through a cup's life: growing in, taking a ball, settling, then
 * counting and vanishing, or tipping over and spilling. CupTriggerTest puts the cup on a floor in
 * a normal round, while TimeLimitCupTest hides and shows one cup as a pool would. Many tests build
 * a fresh CupScene for each case, so that no round state carries over. Timing is checked by
 * running the scene to just before a deadline and then just past it.
 */
#include "game/targets/cup_trigger.h"

#include <gtest/gtest.h>

#include "engine/platform/random.h"
#include "game/shop/sprite_manager.h"
#include "game/targets/cup_motion.h"
#include "game/targets/testing/cup_fixture.h"

namespace game {
namespace {

using testing::CupScene;
using testing::TestCup;

constexpr glm::vec2 kCupOnFloor{0, -2.35f};  // the cup's base rests on the floor's top at y = -3

// Reseeds before each test, so that random choices do not depend on which tests ran earlier.
struct ResetRandom : ::testing::Test {
  void SetUp() override { engine::Random::InitState(3); }
};

// A cup standing on the floor of a running round, grown in and in play.
struct CupTriggerTest : ResetRandom {
  CupScene scene;
  TestCup cup;

  // The half second outlasts the cup's growing in, so tests start with its colliders on and its
  // body dynamic. Level 2 is the default; the hint test asks for level 1.
  void SetUpRound(int cups = 1, int level = 2) {
    scene.StartCupRound(3, cups, level);
    scene.MakeFloor({0, -3.5f}, {10, 1});
    cup = scene.MakeCup(kCupOnFloor);
    scene.Run(0.5f);
  }
  engine::GameObject* DropBallIn() { return scene.MakeBall(kCupOnFloor + glm::vec2(0, 1.1f)); }
  // The body is made kinematic first; a dynamic one would go on falling or rocking away from the
  // angle set here.
  void Lean(float degrees) {
    cup.body->SetIsKinematic(true);
    cup.cup->transform()->SetLocalEulerAngles({0, 0, degrees});
  }
};

TEST_F(CupTriggerTest, TheCupGrowsInThenStandsInPlay) {
  scene.StartCupRound(3);
  scene.MakeFloor({0, -3.5f}, {10, 1});
  cup = scene.MakeCup(kCupOnFloor);
  // A scale other than 1 shows that the cup grows back to the size it was given, not to a fixed
  // one.
  cup.cup->transform()->SetLocalScale(glm::vec3(0.8f));
  scene.Run(0.1f);
  EXPECT_EQ(cup.cup->transform()->localScale().x, 0);
  EXPECT_TRUE(cup.body->isKinematic());
  EXPECT_FALSE(cup.cup->GetComponent<engine::PolygonCollider2D>()->enabled());
  // Particles are compared with a count taken beforehand, so the check is for exactly one more at
  // the end of the growth.
  const int appearedBefore = cup.appear->particleCount();
  scene.Run(0.4f);
  EXPECT_NEAR(cup.cup->transform()->localScale().x, 0.8f, 1e-4);
  EXPECT_EQ(cup.body->bodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_EQ(cup.body->gravityScale(), 1);
  EXPECT_TRUE(cup.cup->GetComponent<engine::PolygonCollider2D>()->enabled());
  EXPECT_TRUE(cup.trigger->GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_EQ(cup.appear->particleCount(), appearedBefore + 1);
  EXPECT_FALSE(cup.label->gameObject()->activeSelf()) << "a normal cup has no countdown";
  EXPECT_EQ(cup.label->text, "");
}

TEST_F(CupTriggerTest, ABallInACountingCupCountsOnceAfterSettlingAndTheCupVanishes) {
  SetUpRound(2);  // two cups to win, so the round stays open and a second ball can try
  engine::GameObject* first = DropBallIn();
  scene.Run(0.5f);
  EXPECT_FALSE(first->activeSelf()) << "the cup takes the ball out of play";
  EXPECT_FALSE(cup.trigger->GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_EQ(scene.Heard("WaterDrop"), 1);
  EXPECT_EQ(scene.Heard("FlyText"), 1);
  EXPECT_TRUE(cup.praise->activeSelf());
  engine::GameObject* second = DropBallIn();
  // The ball enters during the first half second and settling takes 1 s, so the count falls
  // between 1.0 and 1.5 s: still 0 here, and 1 after the next run.
  scene.Run(0.5f);
  EXPECT_TRUE(second->activeSelf()) << "the trigger is off: a second ball bounces off the cup";
  EXPECT_EQ(scene.round->CurrentCupSuccess(), 0) << "still settling";
  scene.Run(0.5f);
  EXPECT_EQ(scene.round->CurrentCupSuccess(), 1);
  EXPECT_TRUE(cup.cup->activeSelf());
  scene.Run(1.2f);
  EXPECT_FALSE(cup.cup->activeSelf());
  EXPECT_EQ(scene.round->CurrentCupSuccess(), 1);
}

TEST_F(CupTriggerTest, TheLastCountingCupWinsTheRound) {
  SetUpRound(1);
  DropBallIn();
  scene.Run(1.5f);
  EXPECT_EQ(scene.round->GameState, GAMESTATE::EndGame);
  EXPECT_EQ(scene.round->star, 3);
}

TEST_F(CupTriggerTest, ADecoySwallowsTheBallWithASplashAndCountsNothing) {
  scene.StartCupRound(3);
  scene.MakeFloor({0, -3.5f}, {10, 1});
  cup = scene.MakeCup(kCupOnFloor, "FakeCup");
  scene.Run(0.5f);
  const int splashesBefore = cup.success->particleCount();
  // The second ball can be swallowed only if the trigger stayed on after the first.
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* ball = DropBallIn();
    scene.Run(0.6f);
    EXPECT_FALSE(ball->activeSelf()) << "ball " << i + 1;
  }
  // Longer than a counting cup needs to settle and vanish, so a decoy that wrongly did either
  // would be caught.
  scene.Run(2.5f);
  EXPECT_EQ(cup.success->particleCount(), splashesBefore + 2);
  EXPECT_EQ(scene.Heard("WaterDrop"), 2);
  EXPECT_EQ(scene.Heard("FlyText"), 0);
  EXPECT_EQ(cup.PraiseShown(), -1);
  EXPECT_FALSE(cup.praise->activeSelf());
  EXPECT_EQ(scene.round->CurrentCupSuccess(), 0);
  EXPECT_TRUE(cup.cup->activeSelf());
  EXPECT_TRUE(cup.trigger->GetComponent<engine::BoxCollider2D>()->enabled());
}

TEST_F(CupTriggerTest, TheCupSettlesTwiceAsLongWhenItIsMovingAsTheBallDropsIn) {
  struct Case {
    float speed;
    double countsAfter;
  };
  // The limit lies above 0.5: that speed still settles in 1 s, while 0.6 takes 2 s. For 0.6 the
  // count must be 0 after 1.95 s and 1 after 2.05 s.
  for (const Case c : {Case{0.0f, 1.0}, Case{0.5f, 1.0}, Case{0.6f, 2.0}}) {
    CupScene moving;
    // Two cups are needed to win, so the one count does not end the round.
    moving.StartCupRound(3, 2);
    TestCup slider = moving.MakeCup({0, 0});
    moving.Run(0.5f);
    slider.body->SetIsKinematic(true);
    slider.body->SetVelocity({c.speed, 0});
    // Started directly instead of by a falling ball, so the settling time runs from a known
    // moment.
    slider.cupTrigger->StartCoroutine(slider.cupTrigger->DelayForHideCup());
    moving.Run(static_cast<float>(c.countsAfter) - 0.05f);
    EXPECT_EQ(moving.round->CurrentCupSuccess(), 0) << "speed " << c.speed;
    moving.Run(0.1f);
    EXPECT_EQ(moving.round->CurrentCupSuccess(), 1) << "speed " << c.speed;
  }
}

TEST_F(CupTriggerTest, ASettledCupCountsUpToFiftyDegreesAndSpillsBeyond) {
  struct Case {
    float lean;
    bool counts;
  };
  // The limit is inclusive and the same to both sides: 50 counts and 50.5 spills. All four angles
  // are beyond the 45 degrees that lose a round in play, which is why the round is paused below.
  for (const Case c : {Case{50, true}, Case{-50, true}, Case{50.5f, false}, Case{-50.5f, false}}) {
    CupScene leaning;
    leaning.StartCupRound(3, 2);
    TestCup tilted = leaning.MakeCup({0, 0});
    leaning.Run(0.5f);
    leaning.round->GameState = GAMESTATE::PauseGame;  // keeps the tip-over watch out of it
    tilted.body->SetIsKinematic(true);
    tilted.body->SetVelocity({0, 0});
    // The routine starts with the cup upright and the lean comes afterwards, yet the lean decides
    // the outcome a second later.
    tilted.cupTrigger->StartCoroutine(tilted.cupTrigger->DelayForHideCup());
    tilted.cup->transform()->SetLocalEulerAngles({0, 0, c.lean});
    leaning.Run(1.1f);
    EXPECT_EQ(leaning.round->CurrentCupSuccess(), c.counts ? 1 : 0) << "lean " << c.lean;
    EXPECT_EQ(tilted.cupTrigger->isEnd, !c.counts) << "lean " << c.lean;
  }
}

TEST_F(CupTriggerTest, LeaningBeyondFortyFiveDegreesLosesTheRoundOneSecondLater) {
  struct Case {
    float lean;
    bool loses;
  };
  // 45 itself is still allowed. A lean of 46 leaves the round in play after 0.9 s and has ended it
  // by 1.1 s.
  for (const Case c : {Case{45, false}, Case{-45, false}, Case{46, true}, Case{-120, true}}) {
    CupScene leaning;
    leaning.StartCupRound(3);
    TestCup tilted = leaning.MakeCup({0, 0});
    leaning.Run(0.5f);
    tilted.body->SetIsKinematic(true);
    tilted.cup->transform()->SetLocalEulerAngles({0, 0, c.lean});
    leaning.Run(0.9f);
    EXPECT_EQ(leaning.round->GameState, GAMESTATE::Playing) << "lean " << c.lean;
    leaning.Run(0.2f);
    EXPECT_EQ(leaning.round->GameState, c.loses ? GAMESTATE::EndGame : GAMESTATE::Playing) << "lean " << c.lean;
    // The scene runs many steps with the cup still tipped, so a count of 1 shows that the spill is
    // not repeated in each of them.
    EXPECT_EQ(leaning.Heard("WaterFall"), c.loses ? 1 : 0) << "the spill plays once, lean " << c.lean;
    EXPECT_EQ(tilted.spill->particleCount(), c.loses ? 1 : 0) << "lean " << c.lean;
  }
}

TEST_F(CupTriggerTest, ACupThatTipsWhileItsBallSettlesLosesBeforeItCounts) {
  SetUpRound(1);
  DropBallIn();
  scene.Run(0.5f);
  // Proves that the ball is already in; otherwise the test could pass without any ball to count.
  ASSERT_FALSE(cup.trigger->GetComponent<engine::BoxCollider2D>()->enabled());
  // 60 degrees is beyond both limits, the 45 that loses the round and the 50 above which a settled
  // cup does not count.
  Lean(60);
  scene.Run(1.1f);
  EXPECT_EQ(scene.round->GameState, GAMESTATE::EndGame);
  EXPECT_EQ(scene.round->CurrentCupSuccess(), 0) << "the round was lost first";
  EXPECT_TRUE(cup.cup->activeSelf()) << "a spilled cup stays where it is";
}

TEST_F(CupTriggerTest, PraiseTellsARimShotFromACleanOneAndAnEarlyOne) {
  struct Case {
    int rimTouches;
    int ballsUsed;
    int lowest, highest;
  };
  // A rim touch decides first: with one or more, the variant is 0 to 2 whatever the balls used.
  // Without a touch it is 3 or 4 once a ball has been used, and 5 or 6 before that.
  for (const Case c : {Case{1, 0, 0, 2}, Case{2, 1, 0, 2}, Case{0, 1, 3, 4}, Case{0, 0, 5, 6}}) {
    // The variant within a group is random, so several seeds are tried against the same bounds.
    for (int seed = 0; seed < 6; ++seed) {
      engine::Random::InitState(seed);
      CupScene praised;
      praised.StartCupRound(3);
      TestCup target = praised.MakeCup({0, 0});
      praised.round->currentTriggerCup = c.rimTouches;
      praised.round->currentBall = c.ballsUsed;
      target.cupTrigger->ActiveText();
      const int shown = target.PraiseShown();
      EXPECT_GE(shown, c.lowest) << "rim " << c.rimTouches << ", balls " << c.ballsUsed;
      EXPECT_LE(shown, c.highest) << "rim " << c.rimTouches << ", balls " << c.ballsUsed;
      EXPECT_TRUE(target.praise->activeSelf());
    }
  }
}

TEST_F(CupTriggerTest, PraiseHoldersWithTooFewVariantsShowNothing) {
  scene.StartCupRound(3);
  cup = scene.MakeCup({0, 0});
  // Removing index 3 moves the later children down, so the loop leaves variants 0 to 2. The
  // removal has to be immediate, because the loop ends on childCount falling.
  while (cup.praise->transform()->childCount() > 3)
    scene.world.DestroyImmediate(cup.praise->transform()->GetChild(3)->gameObject());
  cup.cupTrigger->ActiveText();  // a clean early shot wants variant 5 or 6
  EXPECT_FALSE(cup.praise->activeSelf());
}

TEST_F(CupTriggerTest, ACountingCupWearsTheSelectedSkinAndADecoyKeepsItsOwn) {
  auto* skins = scene.world.CreateObject("SpriteManager")->AddComponent<SpriteManager>();
  skins->listCup = {"cups/cup_classic", "cups/cup_paper"};
  scene.round->currentSkinCup = 1;
  scene.StartCupRound(3);
  TestCup counting = scene.MakeCup({-2, 0});
  TestCup decoy = scene.MakeCup({2, 0}, "FakeCup");
  // A child with a picture of its own that is not part of the cup; the skin must leave it alone.
  engine::GameObject* hint = scene.world.CreateObject("Hint", counting.cup->transform());
  auto* hand = hint->AddComponent<engine::SpriteRenderer>();
  hand->sprite = "ui/hand";
  scene.Run(0.1f);
  EXPECT_EQ(hand->sprite, "ui/hand");
  // Children 1 and 2 of the cup carry its back and front pictures. A skin's list entry is the
  // common stem, so index 1 gives cups/cup_paper_back and cups/cup_paper_front.
  auto layers = [](const TestCup& c) {
    return c.cup->transform()->GetChild(1)->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite + " " +
           c.cup->transform()->GetChild(2)->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite;
  };
  EXPECT_EQ(layers(counting), "cups/cup_paper_back cups/cup_paper_front");
  EXPECT_EQ(layers(decoy), "cups/cup_classic_back cups/cup_classic_front");
  scene.round->currentSkinCup = 7;  // a skin the list does not have: the cup keeps its look
  TestCup unlisted = scene.MakeCup({0, 2});
  scene.Run(0.1f);
  EXPECT_EQ(layers(unlisted), "cups/cup_classic_back cups/cup_classic_front");
}

TEST_F(CupTriggerTest, TheFirstLevelsHintGoesAtTheFirstEntry) {
  SetUpRound(1, 1);
  engine::GameObject* hint = scene.world.CreateObject("Hint", cup.cup->transform());
  // Pins the hint as the sixth child, so a change to the fixture's children fails here and not as
  // a hint that stays visible.
  ASSERT_EQ(hint->transform()->GetSiblingIndex(), 5);
  DropBallIn();
  scene.Run(0.4f);
  EXPECT_FALSE(hint->activeSelf());
}

// The time-limit challenge: cups come from a pool and count down from six.
struct TimeLimitCupTest : ResetRandom {
  CupScene scene;
  TestCup cup;

  void SetUp() override {
    ResetRandom::SetUp();
    scene.round->gameMode = GameMode::Challenge;
    scene.round->challengeMode = ChallengeMode::TimeLimit;
    scene.StartCupRound(1, 1, 1, MODE::MODE4);
    // Set again after the round has started, so the cup meets Challenge whatever the start did to
    // the mode.
    scene.round->gameMode = GameMode::Challenge;
    // The cup's base is 0.65 below its centre at full size (-2.35 to -3), so 0.39 below at scale
    // 0.6. The floor's top is at -0.89 + 0.5 = -0.39, which meets it.
    scene.MakeFloor({0, -0.89f}, {10, 1});  // under the base of a cup grown to 0.6
    cup = scene.MakeCup({0, 0});
    // Hidden at once, so that each test's SetActive(true) is a fresh appearance from the pool.
    cup.cup->SetActive(false);
  }
};

// Measured from the appearance, the label reads 5 at 0.6 s, 4 at 1.6 s, 1 at 4.6 s and 0 at 5.6 s;
// the cup is gone by 6.15 s, and running out of time does not end the round.
TEST_F(TimeLimitCupTest, TheLabelCountsFromFiveAndTheCupVanishesAtZero) {
  cup.cup->SetActive(true);
  EXPECT_TRUE(cup.label->gameObject()->activeSelf());
  scene.Run(0.6f);  // grows in for 0.4 s, shows the count 0.2 s later
  EXPECT_EQ(cup.label->text, "5") << "the label never shows 6";
  EXPECT_NEAR(cup.cup->transform()->localScale().x, 0.6f, 1e-4);
  scene.Run(1.0f);
  EXPECT_EQ(cup.label->text, "4");
  scene.Run(3.0f);
  EXPECT_EQ(cup.label->text, "1");
  scene.Run(1.0f);
  EXPECT_EQ(cup.label->text, "0");
  EXPECT_TRUE(cup.cup->activeSelf());
  scene.Run(0.55f);
  EXPECT_FALSE(cup.cup->activeSelf());
  EXPECT_EQ(scene.round->GameState, GAMESTATE::Playing);
}

TEST_F(TimeLimitCupTest, ABallStopsTheCountdownAndEachAppearanceStartsAgainUpright) {
  cup.cup->SetActive(true);
  scene.Run(1.7f);
  ASSERT_EQ(cup.label->text, "4");
  scene.MakeBall(glm::vec2(cup.cup->transform()->position()) + glm::vec2(0, 0.8f));
  scene.Run(0.5f);
  EXPECT_EQ(cup.label->text, "");
  // Two more seconds would have brought further ticks, so an empty label shows that the countdown
  // has really ended.
  scene.Run(2.0f);
  EXPECT_EQ(scene.round->CurrentCupSuccess(), 1);
  EXPECT_EQ(cup.label->text, "") << "the countdown stopped";
  cup.cup->SetActive(false);
  cup.cup->transform()->SetLocalEulerAngles({0, 0, 30});
  // No time is run after this, so the count of 6, the upright pose and the zero scale must all be
  // set while the cup is being enabled.
  cup.cup->SetActive(true);
  EXPECT_EQ(cup.cupTrigger->totalTime, 6);
  EXPECT_FLOAT_EQ(cup_motion::Tilt(*cup.cup->transform()), 0);
  EXPECT_EQ(cup.cup->transform()->localScale().x, 0);
}

// The same tipping loses a normal round. Here the trigger and label go within 0.1 s, the cup
// within 1.5 s, and play continues.
TEST_F(TimeLimitCupTest, ACupThatTipsBreaksAndVanishesWhileTheRoundGoesOn) {
  cup.cup->SetActive(true);
  scene.Run(0.6f);
  cup.body->SetIsKinematic(true);
  cup.cup->transform()->SetLocalEulerAngles({0, 0, 90});
  scene.Run(0.1f);
  EXPECT_FALSE(cup.trigger->GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_FALSE(cup.label->gameObject()->activeSelf());
  scene.Run(1.4f);
  EXPECT_FALSE(cup.cup->activeSelf());
  EXPECT_EQ(scene.Heard("WaterFall"), 1);
  EXPECT_EQ(scene.round->GameState, GAMESTATE::Playing);
}

TEST(CupTiltTest, IsSignedFromMinus180To180) {
  engine::World world;
  world.MakeCurrent();
  engine::Transform* t = world.CreateObject("Cup")->transform();
  for (const float degrees : {0.0f, 45.0f, -45.0f, 179.0f, -179.0f, 300.0f}) {
    t->SetLocalEulerAngles({0, 0, degrees});
    // Angles above 180 are expected as their negative equivalent: 300 becomes -60.
    const float expected = degrees > 180 ? degrees - 360 : degrees;
    EXPECT_NEAR(cup_motion::Tilt(*t), expected, 1e-3) << degrees;
  }
}

}  // namespace
}  // namespace game
