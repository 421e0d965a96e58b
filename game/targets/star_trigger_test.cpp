/*
 * Drives one star, built in code, through a running round and checks its animation timing, that it
 * is collected a single time, and that the ball tag decides who collects it. Each test lets a
 * short moment pass first so that the star has started.
 */
#include "game/targets/star_trigger.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/physics/box_collider2d.h"
#include "game/targets/testing/cup_fixture.h"

namespace game {
namespace {

struct StarTriggerTest : ::testing::Test {
  testing::CupScene scene;
  engine::GameObject* star = nullptr;
  engine::Animator* animator = nullptr;
  engine::ParticleSystem* burst = nullptr;

  void SetUp() override {
    scene.StartCupRound(3, 1, 2, MODE::MODE2);
    star = scene.world.CreateObject("Star");
    star->transform()->SetPosition({0, 0, 0});
    auto* box = star->AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({0.6f, 0.6f});
    animator = star->AddComponent<engine::Animator>();
    animator->SetController("Star");
    burst = testing::AddCountingEffect(scene.world.CreateObject("Burst", star->transform()));
    // The animator is already on the object, because StarTrigger looks it up when it starts.
    star->AddComponent<StarTrigger>()->particle = burst;
  }
};

TEST_F(StarTriggerTest, PulsesThenSpinsAfterTwoSecondsAndEveryFourAfterThat) {
  scene.Run(0.1f);
  EXPECT_EQ(animator->GetCurrentState(), "star_active_ani");
  // The checks straddle the timer: 1.9 s is just short of the first spin at 2 s, and 2.1 s just
  // past it.
  scene.Run(1.8f);
  EXPECT_EQ(animator->GetCurrentState(), "star_active_ani");
  scene.Run(0.2f);
  EXPECT_EQ(animator->GetCurrentState(), "star_idle_ani");
  scene.Run(1.0f);
  EXPECT_EQ(animator->GetCurrentState(), "star_active_ani") << "the spin ends in the pulse";
  // Now at 5.9 s, just before the second spin, due at 2 + 4 = 6 s.
  scene.Run(2.8f);
  EXPECT_EQ(animator->GetCurrentState(), "star_active_ani");
  scene.Run(0.2f);
  EXPECT_EQ(animator->GetCurrentState(), "star_idle_ani");
}

TEST_F(StarTriggerTest, CountsOnceHoweverManyBallsPassThrough) {
  scene.Run(0.1f);
  const int burstsBefore = burst->particleCount();
  // The balls have radius 0.25 and start 0.2 apart, so both fall onto the star almost together.
  for (float x : {-0.1f, 0.1f}) scene.MakeBall({x, 1.0f});
  scene.Run(0.6f);
  EXPECT_EQ(scene.round->CurrentStarCollected(), 1);
  EXPECT_EQ(scene.Heard("CollectStar"), 1);
  EXPECT_EQ(burst->particleCount(), burstsBefore + 1);
  // By now the collect animation may be running or may already have ended in the hidden state.
  EXPECT_TRUE(animator->IsInState("star_ani") || animator->IsInState("star_hidden"));
  EXPECT_FALSE(star->GetComponent<engine::BoxCollider2D>()->enabled());
  // Long enough for the idle spin to have come due if collecting had not cancelled it.
  scene.Run(4.0f);
  EXPECT_EQ(animator->GetCurrentState(), "star_hidden") << "a collected star spins no more";
}

TEST_F(StarTriggerTest, OnlyABallCollectsIt) {
  scene.Run(0.1f);
  // The same body on the same path as a ball, so only the tag can make the difference.
  scene.MakeBall({0, 1.0f})->SetTag("Box");
  scene.Run(0.6f);
  EXPECT_EQ(scene.round->CurrentStarCollected(), 0);
  EXPECT_TRUE(star->GetComponent<engine::BoxCollider2D>()->enabled());
}

}  // namespace
}  // namespace game
