/*
 * Follows one pool through its whole cycle: filled on waking, emptied, grown by one, switched off
 * and used again from the front.
 */
#include "game/round/object_pooler.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace game {
namespace {

TEST(ObjectPoolerTest, StartsWithFiveCopiesGrowsOnDemandAndSwitchesAllOff) {
  engine::World world;
  engine::GameObject* original = world.CreateObject("Star");
  // Detached, so that the template is set before the pooler wakes.
  engine::GameObject* holder = world.CreateDetached("Stars");
  auto* pooler = holder->AddComponent<ObjectPooler>();
  pooler->poolObjects = original;
  world.Attach(holder, nullptr);
  ASSERT_EQ(pooler->listPools.size(), 5u);
  // Each copy must be activated before the next request, or the pool would hand out the same one
  // five times.
  for (int i = 0; i < 5; ++i) pooler->getPoolObject()->SetActive(true);
  engine::GameObject* sixth = pooler->getPoolObject();
  ASSERT_NE(sixth, nullptr);
  EXPECT_FALSE(sixth->activeSelf()) << "handed out inactive";
  EXPECT_EQ(pooler->listPools.size(), 6u);

  pooler->DisableAllPool();
  for (engine::GameObject* copy : pooler->listPools) EXPECT_FALSE(copy->activeSelf());
  // With every copy off, the search stops at index 0 and the list stays at six.
  EXPECT_EQ(pooler->getPoolObject(), pooler->listPools[0].get());
}

}  // namespace
}  // namespace game
