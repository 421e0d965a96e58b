/*
 * Steps a world through 0.05-second frames to check when a delayed object switches itself off, and
 * that switching it off and on again restarts the wait.
 */
#include "game/round/auto_disable.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace game {
namespace {

void RunFor(engine::World& world, float seconds) {
  for (float t = 0; t < seconds; t += 0.05f) world.Frame(0.05f);
}

TEST(AutoDisableTest, EachTimeOnGetsTheFullDelay) {
  engine::World world;
  engine::GameObject* effect = world.CreateObject("Effect");
  effect->SetActive(false);
  effect->AddComponent<AutoDisable>()->timeDelay = 1;
  effect->SetActive(true);
  RunFor(world, 0.6f);
  effect->SetActive(false);  // handed back early, then reused
  effect->SetActive(true);
  // The two runs add up to about 1.2 s, past the 1 s delay, but only about 0.6 s of that follows
  // the second activation.
  RunFor(world, 0.6f);
  EXPECT_TRUE(effect->activeSelf()) << "the first countdown did not carry over";
  RunFor(world, 0.5f);
  EXPECT_FALSE(effect->activeSelf());
}

TEST(AutoDisableTest, NoDelayKeepsTheObjectOn) {
  engine::World world;
  engine::GameObject* notice = world.CreateObject("Notice");
  notice->AddComponent<AutoDisable>();
  RunFor(world, 2);
  EXPECT_TRUE(notice->activeSelf());
}

}  // namespace
}  // namespace game
