/*
 * Steps a world in quarter seconds to find the exact frame in which the timer destroys its object.
 */
#include "game/round/destroy_timer.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace game {
namespace {

TEST(DestroyTimerTest, TheObjectGoesAfterTwoSecondsOfRealTimeEvenWhilePaused) {
  engine::World world;
  engine::Ref<engine::GameObject> debris = world.CreateObject("Debris");
  debris->AddComponent<DestroyTimer>();
  engine::Time::SetTimeScale(0);
  world.Frame(0.25f);  // the timer starts in this frame
  // Eight steps of 250 ms make exactly 2000, which the strict comparison still lets live.
  for (int i = 0; i < 8; ++i) world.Frame(0.25f);
  EXPECT_TRUE(debris) << "exactly two seconds is not more than two";
  world.Frame(0.25f);
  EXPECT_FALSE(debris);
}

}  // namespace
}  // namespace game
