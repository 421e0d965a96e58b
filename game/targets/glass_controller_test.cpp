// Glasses in a glass round, built from the shipped prefabs: what breaks them, what only knocks
// them, where their shards fly and how the last one wins the round.
#include "game/targets/glass_controller.h"

#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

#include <string>

#include "engine/data/resources.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/targets/body_controller.h"
#include "game/targets/foot_glass_controller.h"
#include "game/targets/testing/cup_fixture.h"

namespace game {
namespace {

struct GlassRound {
  testing::CupScene scene;

  void StartGlassRound(int glasses) {
    scene.StartCupRound(3, 0, 13, MODE::MODE3);
    scene.round->levelMap->numberOfGlass = glasses;
    scene.round->numberOfGlass = glasses;
  }

  GlassController* Place(const char* prefab, glm::vec2 at) {
    engine::GameObject* copy = engine::Instantiate(engine::Resources::LoadPrefab(prefab));
    copy->transform()->SetPosition({at, 0});
    return copy->GetComponent<GlassController>();
  }

  // A static slab whose top is at `top`.
  engine::GameObject* Slab(const std::string& tag, float top, float x = 0) {
    engine::GameObject* floor = scene.MakeFloor({x, top - 0.5f}, {4, 1});
    floor->SetTag(tag);
    return floor;
  }

  // A stick of `mass` coming down on whatever stands below it at `speed`.
  engine::GameObject* DropStick(glm::vec2 at, float mass, float speed) {
    engine::GameObject* stick = scene.world.CreateObject("Stick");
    stick->SetTag("Stick");
    stick->transform()->SetPosition({at, 0});
    auto* body = stick->AddComponent<engine::Rigidbody2D>();
    body->SetMass(mass);
    body->SetGravityScale(0);
    body->SetVelocity({0, -speed});
    stick->AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 0.2f});
    return stick;
  }

  static bool Whole(const GlassController& glass) {
    return !glass.isBreak && glass.glass->transform()->GetChild(0)->gameObject()->activeSelf();
  }
};

struct GlassTest : ::testing::Test, GlassRound {};

TEST_F(GlassTest, EveryGlassPrefabHasTheLayoutItsControllerReliesOn) {
  for (const char* prefab : {"Glass/Glass", "Glass/WineGlass", "Glass/Bottle", "Glass/BottleBlue", "Glass/BottleBrown"}) {
    GlassController* glass = Place(prefab, {0, 0});
    ASSERT_NE(glass, nullptr) << prefab;
    EXPECT_GE(glass->listPiece.size(), 7u) << prefab;
    for (const auto& shard : glass->listPiece) {
      ASSERT_TRUE(shard) << prefab;
      EXPECT_FALSE(shard->activeSelf()) << prefab << ": shards are hidden until the break";
      EXPECT_NE(shard->GetComponent<engine::Rigidbody2D>(), nullptr) << prefab;
    }
    EXPECT_EQ(glass->CompareTag("Glass"), true) << prefab;
    EXPECT_NE(glass->transform()->GetChild(0)->gameObject()->GetComponent<BodyController>(), nullptr) << prefab;
    EXPECT_NE(glass->transform()->GetChild(2)->gameObject()->GetComponent<FootGlassController>(), nullptr) << prefab;
    EXPECT_GE(glass->glass->transform()->childCount(), 2) << prefab;
  }
}

// The foot breaks on the ground and on spikes; a block only breaks the bowl, so a glass can
// stand on a block and breaks when it topples onto one.
TEST_F(GlassTest, LandingOnTheGroundOrASpikeBreaksItHoweverGentlyAndABlockOnlyWhenItLandsOnItsSide) {
  struct Case {
    const char* surface;
    float lean;  // degrees: 0 lands on the foot, 90 on the side
    bool breaks;
  };
  for (const Case& c : {Case{"Ground", 0, true}, Case{"Spike", 0, true}, Case{"Ground", 90, true},
                        Case{"Block", 0, false}, Case{"Block", 90, true}, Case{"Untagged", 90, false}}) {
    GlassRound t;
    t.StartGlassRound(2);
    t.Slab(c.surface, -3);
    // A few hundredths above the surface.
    GlassController* glass = t.Place("Glass/Glass", {0, -3 + (c.lean == 0 ? 0.36f : 0.28f)});
    glass->transform()->SetLocalRotation(glm::angleAxis(glm::radians(c.lean), glm::vec3(0, 0, 1)));
    t.scene.Run(0.6f);
    const std::string what = std::string(c.surface) + " at " + std::to_string(c.lean);
    EXPECT_EQ(!Whole(*glass), c.breaks) << what;
    EXPECT_EQ(t.scene.round->numberOfGlass, c.breaks ? 1 : 2) << what;
    EXPECT_EQ(t.scene.Heard("BreakGlass") > 0, c.breaks) << what;
  }
}

TEST_F(GlassTest, ABallNeverBreaksAGlassItOnlyKnocksItAndAHardKnockClinks) {
  StartGlassRound(1);
  Slab("Untagged", -3);
  GlassController* glass = Place("Glass/Glass", {0, -3 + 0.35f});
  scene.Run(0.3f);
  engine::GameObject* ball = scene.MakeBall({-2, -2.6f}, {16, 0});
  scene.Run(1.5f);
  EXPECT_TRUE(Whole(*glass));
  EXPECT_EQ(scene.round->numberOfGlass, 1);
  EXPECT_GT(glass->transform()->position().x, 0.3f) << "the ball knocked it away";
  EXPECT_GT(scene.Heard("ObjVGlass"), 0);
  EXPECT_EQ(scene.round->GameState, GAMESTATE::Playing);
  (void)ball;
}

TEST_F(GlassTest, AFallingStickBreaksAGlassOnlyWithEnoughEnergy) {
  struct Case {
    float mass, speed;
    bool breaks;
  };
  // 0.5 m v²: 0.5 × 0.2 × 2² = 0.4 is too little for the bowl; 0.5 × 2 × 4² = 16 breaks it.
  for (const Case& c : {Case{0.2f, 2, false}, Case{2, 4, true}}) {
    GlassRound t;
    t.StartGlassRound(2);
    t.Slab("Untagged", -3);
    GlassController* glass = t.Place("Glass/Glass", {0, -3 + 0.35f});
    t.scene.Run(0.3f);
    t.DropStick({0, -1.9f}, c.mass, c.speed);
    t.scene.Run(0.6f);
    EXPECT_EQ(!Whole(*glass), c.breaks) << c.mass << " kg at " << c.speed;
  }
}

TEST_F(GlassTest, TheLastGlassWinsTheRoundOnceAndEarlierOnesCountOnTheHud) {
  StartGlassRound(2);
  scene.AddHud()->SetUp(LevelData(13));
  Slab("Ground", -3);
  GlassController* first = Place("Glass/Glass", {-1, -3 + 0.36f});
  scene.Run(0.6f);
  ASSERT_TRUE(first->isBreak);
  EXPECT_EQ(scene.round->numberOfGlass, 1);
  EXPECT_EQ(scene.round->GameState, GAMESTATE::Playing);
  EXPECT_EQ(scene.round->ui->listModeText[2]->text, "1/2");
  EXPECT_EQ(scene.Heard("ObjVGlass"), 1) << "a foot landing while glasses remain clinks as it shatters";

  // The second lands on its side, bowl and foot at once: one break, one win.
  GlassController* second = Place("Glass/Glass", {1, -3 + 0.27f});
  second->transform()->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
  scene.Run(0.6f);
  EXPECT_TRUE(second->isBreak);
  EXPECT_EQ(scene.round->numberOfGlass, 0);
  EXPECT_TRUE(scene.round->isWon);
  EXPECT_EQ(scene.round->GameState, GAMESTATE::EndGame);
}

TEST_F(GlassTest, ShardsFlyAlongTheGlassesTravelAndAGlassAtRestGivesThemNoPush) {
  StartGlassRound(2);
  GlassController* moving = Place("Glass/Glass", {-2, 0});
  GlassController* resting = Place("Glass/Glass", {2, 0});
  scene.Run(0.1f);
  for (GlassController* glass : {moving, resting}) glass->_rigid->SetGravityScale(0);
  moving->_rigid->SetVelocity({3, 0});
  resting->_rigid->SetVelocity({0, 0});
  scene.Run(0.05f);
  moving->BreakFromPart();
  resting->BreakFromPart();
  EXPECT_TRUE(moving->_rigid->isKinematic());
  scene.world.Frame(1.0f / 60);
  for (const auto& shard : moving->listPiece) {
    ASSERT_TRUE(shard->activeSelf());
    EXPECT_GT(shard->GetComponent<engine::Rigidbody2D>()->velocity().x, 0.5f);
  }
  for (const auto& shard : resting->listPiece)
    EXPECT_NEAR(shard->GetComponent<engine::Rigidbody2D>()->velocity().x, 0, 1e-4f);
  EXPECT_FALSE(moving->glass->transform()->GetChild(0)->gameObject()->activeSelf());
}

// In the bottle challenge a glass grows in, counts down from six and pops away at zero; one
// that breaks on the way fades but stays until its countdown is over.
TEST_F(GlassTest, AChallengeGlassCountsDownAndVanishesBrokenOrNot) {
  scene.StartCupRound(3, 0, 1, MODE::MODE5);
  scene.round->gameMode = GameMode::Challenge;
  Slab("Untagged", -3);
  GlassController* whole = Place("Glass/Glass", {-1, -3 + 0.36f});
  GlassController* broken = Place("Glass/Bottle", {1, -3 + 0.5f});
  EXPECT_NEAR(whole->transform()->localScale().x, GlassController::kChallengeScale, 1e-5f);
  EXPECT_TRUE(whole->_rigid->isKinematic()) << "it holds still while it appears";
  scene.Run(0.2f);
  EXPECT_FALSE(whole->_rigid->isKinematic());
  EXPECT_EQ(whole->timeText->text, "5");
  broken->BreakFromPart();
  EXPECT_EQ(scene.round->NumberGlassBreak(), 1);
  scene.Run(1.2f);
  EXPECT_FALSE(broken->canvasText->activeSelf());
  EXPECT_EQ(broken->spriteRenderer1->color().a, 0) << "faded a second after the break";
  scene.Run(3.0f);
  EXPECT_EQ(whole->timeText->text, "1");
  EXPECT_TRUE(broken->gameObject()->activeSelf()) << "a broken glass stays until its time is up";
  scene.Run(1.7f);
  EXPECT_FALSE(whole->gameObject()->activeSelf());
  EXPECT_FALSE(broken->gameObject()->activeSelf());
  EXPECT_EQ(scene.round->NumberGlassBreak(), 1) << "a glass that times out counts nothing";
}

}  // namespace
}  // namespace game
