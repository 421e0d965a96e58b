/*
 * Checks that each retrieve call draws from its own pool and places the copy there, and that a
 * second manager or an unset pool does no harm to the first manager's answers.
 */
#include "game/round/pools_manager.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace game {
namespace {

// Builds a pool of `amount` copies from an inactive template. The fields are set after
// AddComponent, so a caller runs a frame before it retrieves anything.
ObjectPool* MakePool(engine::World& world, const char* name, int amount) {
  engine::GameObject* original = world.CreateObject(std::string(name) + " Template");
  original->SetActive(false);
  auto* pool = world.CreateObject(name)->AddComponent<ObjectPool>();
  pool->pooledObject = original;
  pool->pooledAmount = amount;
  return pool;
}

TEST(PoolsManagerTest, EachRetrieveTakesFromItsOwnPoolAndPlacesTheCopy) {
  engine::World world;
  auto* manager = world.CreateObject("PoolsManager")->AddComponent<PoolsManager>();
  manager->ball = MakePool(world, "Balls", 1);
  manager->beerCup = MakePool(world, "Cups", 1);
  manager->ballEffect = MakePool(world, "Effects", 1);
  world.Frame(1.0f / 60);

  // Pairs a retrieve method with the pool it should use, so one loop body checks all three and a
  // mixed-up pool fails the parent check.
  struct Case {
    engine::GameObject* (PoolsManager::*retrieve)(float, float);
    ObjectPool* pool;
  };
  for (const Case c : {Case{&PoolsManager::RetrieveBallFromPool, manager->ball},
                       Case{&PoolsManager::RetrieveBeerCupFromPool, manager->beerCup},
                       Case{&PoolsManager::RetrieveEffectBallFromPool, manager->ballEffect}}) {
    engine::GameObject* object = (manager->*c.retrieve)(1.5f, -2);
    ASSERT_NE(object, nullptr) << c.pool->gameObject()->name();
    EXPECT_EQ(object->transform()->parent(), c.pool->transform());
    EXPECT_EQ(object->transform()->localPosition(), glm::vec3(1.5f, -2, 0));
    EXPECT_TRUE(object->activeInHierarchy());
    // Each pool holds one copy, which the first call left active, so the second call finds none
    // free.
    EXPECT_EQ((manager->*c.retrieve)(0, 0), nullptr) << "the only copy is in use";
  }
}

TEST(PoolsManagerTest, TheFirstManagerStaysTheInstanceAndAMissingPoolGivesNothing) {
  engine::World world;
  auto* first = world.CreateObject("PoolsManager")->AddComponent<PoolsManager>();
  world.CreateObject("PoolsManager 2")->AddComponent<PoolsManager>();
  // No frame has run yet: the instance is already set once AddComponent returns.
  EXPECT_EQ(PoolsManager::Instance.get(), first);
  EXPECT_EQ(first->RetrieveBallFromPool(0, 0), nullptr);
}

}  // namespace
}  // namespace game
