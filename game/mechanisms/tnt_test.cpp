/*
 * Drives crates made from the real prefab through a round with three balls, and checks the fuse,
 * the chain from crate to crate, the limit on colliders looked at, the push on bodies and the
 * explosion effects. Tests of the fuse drop a ball into the blast circle; the others call Blow()
 * directly and so skip it. Blasts are counted by the "Boom" operations the scene has heard, and
 * timed by stepping frames until blown() turns true.
 */
#include "game/mechanisms/tnt.h"

#include <gtest/gtest.h>

#include "engine/data/resources.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_particle_pusher.h"
#include "engine/physics/rigidbody2d.h"
#include "game/media/effect_controller.h"
#include "game/targets/testing/cup_fixture.h"

namespace game {
namespace {

struct TNTTest : ::testing::Test {
  testing::CupScene scene;

  void SetUp() override {
    // Static because the particle system is handed its address and nothing here takes it back: it
    // has to outlive each fixture.
    static engine::PhysicsParticlePusher pusher;
    engine::ParticleSystem::SetPusher(&pusher);
    scene.StartCupRound(3);
  }

  engine::GameObject* Place(const char* prefab, glm::vec2 at) {
    engine::GameObject* original = engine::Resources::LoadPrefab(prefab);
    EXPECT_NE(original, nullptr) << prefab;
    engine::GameObject* copy = engine::Instantiate(original);
    copy->transform()->SetPosition({at, 0});
    return copy;
  }
  TNT* Crate(glm::vec2 at) { return Place("Hazards/TNT", at)->GetComponent<TNT>(); }

  // Runs frame by frame until the crate has blown; the seconds it took (-1: not within `limit`).
  float SecondsUntilBlown(const TNT& crate, float limit = 3) {
    for (float t = 0; t <= limit; t += 1.0f / 60) {
      // Checked before the frame runs, so a crate that has already blown gives 0 and the result is
      // a whole number of frames.
      if (crate.blown()) return t;
      scene.world.Frame(1.0f / 60);
    }
    return -1;
  }
};

TEST_F(TNTTest, ABallArmsTheFuseAndTheCrateBlowsWhenItBurnsOut) {
  TNT* crate = Crate({0, 0});
  // Gives the crate time to start, and shows that it does not arm itself before the ball is there.
  scene.Run(0.1f);
  EXPECT_FALSE(crate->isExploded);
  scene.MakeBall({0, 1.6f});
  const float blownAfter = SecondsUntilBlown(*crate);
  EXPECT_TRUE(crate->isExploded);
  // The ball falls into the circle within a few frames, then the 1.2 s fuse runs.
  EXPECT_GT(blownAfter, 1.2f);
  // Leaves the ball at most 0.4 s to fall into the circle before the fuse starts.
  EXPECT_LT(blownAfter, 1.6f);
  EXPECT_EQ(scene.Heard("Boom"), 1);
  EXPECT_FALSE(crate->tntSprite->activeSelf());
  EXPECT_FALSE(crate->handGrip->activeSelf());
  EXPECT_FALSE(crate->crateCollider->enabled()) << "nothing can touch a blown crate";
  EXPECT_FALSE(crate->collider->enabled());
}

TEST_F(TNTTest, ACrateTouchedTwiceArmsOnceAndBlowsOnce) {
  TNT* crate = Crate({0, 0});
  scene.Run(0.1f);
  scene.MakeBall({-0.3f, 1.5f});
  // Long enough for the first ball to reach the circle and for the fuse to burn more than 0.1 s,
  // so that less than 1.1 s is left.
  scene.Run(0.5f);
  ASSERT_TRUE(crate->isExploded);
  ASSERT_TRUE(crate->anim->IsInState("Fuse"));
  scene.MakeBall({0.3f, 1.5f});
  // The second touch neither restarts the fuse nor starts a second one.
  const float left = SecondsUntilBlown(*crate);
  EXPECT_LT(left, 1.1f) << "a restarted fuse would have 1.2 s to go";
  scene.Run(2);
  // Also covers a crate that did not blow within the limit, for which the helper returns -1.
  EXPECT_EQ(scene.Heard("Boom"), 1);
}

TEST_F(TNTTest, CratesWhoseBlastCirclesOverlapGoOffOneTenthOfASecondApart) {
  // Crate B is 1.8 from A (the circles of radius 1 overlap), C 1.8 beyond B: out of A's reach.
  TNT* a = Crate({-1.8f, 0});
  TNT* b = Crate({0, 0});
  TNT* c = Crate({1.8f, 0});
  // 2.7 beyond C, more than the two radii of 1 together, so the chain ends at C.
  TNT* lone = Crate({4.5f, 0});
  scene.Run(0.1f);
  a->Blow();
  EXPECT_TRUE(a->blown());
  EXPECT_FALSE(b->blown());
  const float bAfter = SecondsUntilBlown(*b);
  // The countdown drops by 1/60 s a frame, so 0.1 s takes six frames, or seven if rounding leaves
  // a trace above zero. One and a half frames of tolerance covers that.
  EXPECT_NEAR(bAfter, 0.1f, 1.5f / 60);
  // Timing starts again at the frame in which B blew. C may already have counted that frame down,
  // if it updates after B, which the tolerance also covers.
  const float cAfter = SecondsUntilBlown(*c);
  EXPECT_NEAR(cAfter, 0.1f, 1.5f / 60);
  scene.Run(1);
  EXPECT_FALSE(lone->blown());
  EXPECT_EQ(scene.Heard("Boom"), 3) << "B found A's circle already off and did not set it off again";
  EXPECT_FALSE(b->isExploded) << "a crate set off by another skips its fuse";
}

TEST_F(TNTTest, AFuseThatBurnsOutAfterAChainSetTheCrateOffDoesNotBlowItAgain) {
  TNT* a = Crate({-1.8f, 0});
  TNT* b = Crate({0, 0});
  scene.Run(0.1f);
  scene.MakeBall({0, 1.5f});
  // Arms B but leaves most of its 1.2 s fuse to burn, so that the chain's 0.1 s ends first.
  scene.Run(0.3f);
  ASSERT_TRUE(b->isExploded);
  a->Blow();
  // Runs well past the end of B's fuse, whose Active() then meets a crate that has already blown.
  scene.Run(2);
  EXPECT_TRUE(b->blown());
  // One for A and one for B.
  EXPECT_EQ(scene.Heard("Boom"), 2);
}

TEST_F(TNTTest, OnlyTheFirstTenCollidersInTheBlastAreLookedAtForCrates) {
  // Colliders are reported oldest first: a crate made after ten others in the circle is not
  // among the ten looked at; one made before them is.
  struct Case {
    bool crateFirst;
    bool setOff;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    // Each case builds its own scene, so that no crate or pebble of the first case is there to be
    // found in the second.
    testing::CupScene local;
    local.StartCupRound(3);
    auto place = [](glm::vec2 at) {
      engine::GameObject* copy = engine::Instantiate(engine::Resources::LoadPrefab("Hazards/TNT"));
      copy->transform()->SetPosition({at, 0});
      return copy->GetComponent<TNT>();
    };
    TNT* blower = place({0, 0});
    TNT* neighbour = c.crateFirst ? place({1.5f, 0}) : nullptr;
    for (int i = 0; i < 10; ++i) {
      engine::GameObject* pebble = local.world.CreateObject("Pebble " + std::to_string(i));
      // The outermost pebbles lie at (±0.45, -0.55), about 0.71 from the crate, so all ten are
      // inside its circle of radius 1 and can fill the ten places.
      pebble->transform()->SetPosition({-0.45f + 0.1f * static_cast<float>(i), -0.55f, 0});
      pebble->AddComponent<engine::BoxCollider2D>()->SetSize({0.08f, 0.08f});
    }
    if (!neighbour) neighbour = place({1.5f, 0});
    local.Run(0.1f);
    blower->Blow();
    // Longer than the chain delay of 0.1 s, so a neighbour that was found has blown by now.
    local.Run(0.5f);
    EXPECT_EQ(neighbour->blown(), c.setOff) << (c.crateFirst ? "crate first" : "crate eleventh");
  }
}

TEST_F(TNTTest, TheBlastPushesNearbyBodiesAwayAndLeavesFarOnesAlone) {
  TNT* crate = Crate({0, 0});
  scene.MakeFloor({0, -1.2f}, {12, 0.4f});
  // About 1.59 from the crate: outside the blast circle, so the ball does not light the fuse, yet
  // within reach of the particles.
  auto* nearBody = scene.MakeBall({1.4f, -0.75f})->GetComponent<engine::Rigidbody2D>();
  engine::GameObject* farBox = scene.world.CreateObject("Far");
  farBox->transform()->SetPosition({-4.5f, -0.75f, 0});
  auto* farBody = farBox->AddComponent<engine::Rigidbody2D>();
  farBox->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
  // Lets both bodies settle on the floor, whose top is at y = -1, so that the speeds below come
  // from the blast.
  scene.Run(0.5f);
  crate->Blow();
  scene.Run(0.35f);
  EXPECT_GT(nearBody->velocity().x, 2.0f);
  EXPECT_NEAR(farBody->velocity().x, 0, 1e-3f);
}

TEST_F(TNTTest, TheBlastPlaysTheExplosionEffectsAtTheCrate) {
  engine::GameObject* effects = Place("Effects/Effects", {0, 0});
  ASSERT_NE(EffectController::Instance.get(), nullptr);
  // Away from the origin, where the effects were placed, so that matching positions prove they
  // were moved.
  TNT* crate = Crate({1.5f, 2.5f});
  scene.Run(0.1f);
  crate->Blow();
  scene.world.Frame(1.0f / 60);
  Explosion* blast = EffectController::Instance->explosion;
  ExplodeFX* smoke = EffectController::Instance->TNTEffect;
  ASSERT_TRUE(blast && smoke);
  EXPECT_TRUE(blast->IsActive());
  EXPECT_TRUE(smoke->IsActive());
  for (const engine::Transform* at : {blast->transform(), smoke->transform()}) {
    EXPECT_FLOAT_EQ(at->position().x, 1.5f);
    EXPECT_FLOAT_EQ(at->position().y, 2.5f);
  }
  EXPECT_EQ(smoke->ps->startColor, (engine::Color{0, 0, 0, 1})) << "the smoke is tinted black";
  // Time enough for the explosion to finish and switch itself off.
  scene.Run(1.5f);
  EXPECT_FALSE(blast->IsActive());
  engine::Destroy(effects);
}

}  // namespace
}  // namespace game
