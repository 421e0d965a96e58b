/*
 * Checks which copy the object pool hands out as its copies are used, switched off or destroyed,
 * and how it fills itself. A copy counts as in use while it is active, so the tests steer the pool
 * by switching copies on and off. Most share a small scene whose pool is filled by running one
 * frame; the last two build their own world, to ask before that frame or to leave the template
 * out.
 */
#include "game/round/object_pool.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace game {
namespace {

struct PoolScene {
  engine::World world;
  engine::GameObject* original = world.CreateObject("Cup");
  ObjectPool* pool = nullptr;

  explicit PoolScene(int amount, bool grows) {
    original->SetActive(false);
    pool = world.CreateObject("CupPool")->AddComponent<ObjectPool>();
    pool->pooledObject = original;
    pool->pooledAmount = amount;
    pool->willGrow = grows;
    // The settings have to be in place before this frame, because the pool is filled only once.
    world.Frame(1.0f / 60);  // Start fills the pool
  }

  engine::GameObject* TakeAndUse() {
    engine::GameObject* object = pool->GetPooledObject();
    // GetPooledObject returns an inactive copy; until it is switched on, the pool would still see
    // it as free and could hand it out again.
    if (object) object->SetActive(true);
    return object;
  }
};

TEST(ObjectPoolTest, StartFillsThePoolWithInactiveCopiesUnderIt) {
  PoolScene scene(3, false);
  ASSERT_EQ(scene.pool->pooledObjects.size(), 3u);
  for (engine::GameObject* copy : scene.pool->pooledObjects) {
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), scene.pool->transform());
    EXPECT_NE(copy, scene.original);
  }
}

TEST(ObjectPoolTest, APoolThatMayNotGrowAnswersNothingOnceEveryCopyIsInUse) {
  PoolScene scene(3, false);
  // A set drops repeats, so a size of 3 after three calls proves that no copy was handed out
  // twice.
  std::set<engine::GameObject*> handedOut;
  for (int i = 0; i < 3; ++i) handedOut.insert(scene.TakeAndUse());
  EXPECT_EQ(handedOut.size(), 3u) << "three different copies";
  EXPECT_FALSE(handedOut.contains(nullptr));
  EXPECT_EQ(scene.pool->GetPooledObject(), nullptr);
  EXPECT_EQ(scene.pool->pooledObjects.size(), 3u);

  // The set is ordered by pointer, so this may be any of the three copies; that does not matter,
  // as it becomes the only free one.
  engine::GameObject* returned = *handedOut.begin();
  returned->SetActive(false);
  EXPECT_EQ(scene.pool->GetPooledObject(), returned) << "a copy switched off is free again";
}

TEST(ObjectPoolTest, APoolThatMayGrowAddsACopyWhenEveryCopyIsInUse) {
  PoolScene scene(2, true);
  scene.TakeAndUse();
  scene.TakeAndUse();
  engine::GameObject* third = scene.TakeAndUse();
  ASSERT_NE(third, nullptr);
  ASSERT_EQ(scene.pool->pooledObjects.size(), 3u);
  // The new copy is added at the end, after the two from the first fill.
  EXPECT_EQ(scene.pool->pooledObjects[2].get(), third);
}

TEST(ObjectPoolTest, ADestroyedCopyIsReplacedInItsPlaceNotSkipped) {
  PoolScene scene(3, false);
  engine::GameObject* first = scene.pool->pooledObjects[0];
  engine::GameObject* second = scene.pool->pooledObjects[1];
  // Slot 0 is in use, slot 1 is about to be destroyed and slot 2 stays free, so the pool has to
  // choose between replacing slot 1 and handing out slot 2.
  first->SetActive(true);
  second->SetActive(true);
  scene.world.DestroyImmediate(second);
  engine::GameObject* replacement = scene.pool->GetPooledObject();
  ASSERT_NE(replacement, nullptr);
  EXPECT_EQ(scene.pool->pooledObjects[1].get(), replacement) << "the replacement takes the destroyed copy's place";
  EXPECT_NE(replacement, scene.pool->pooledObjects[2].get()) << "the free copy after it was not handed out";
  EXPECT_FALSE(replacement->activeSelf());
  EXPECT_EQ(scene.pool->pooledObjects.size(), 3u);
}

TEST(ObjectPoolTest, APoolAskedBeforeItsStartFillsItselfFirst) {
  engine::World world;
  engine::GameObject* original = world.CreateObject("Ball");
  auto* pool = world.CreateObject("BallPool")->AddComponent<ObjectPool>();
  pool->pooledObject = original;
  pool->pooledAmount = 2;
  // This call comes before any frame has run, so the pool has to fill itself here.
  ASSERT_NE(pool->GetPooledObject(), nullptr);
  world.Frame(1.0f / 60);
  EXPECT_EQ(pool->pooledObjects.size(), 2u) << "Start does not fill it a second time";
}

TEST(ObjectPoolTest, APoolWithoutATemplateSaysSoAndHandsOutNothing) {
  std::string reported;
  engine::SetLogSink([&](engine::LogLevel, std::string_view message) { reported += message; });
  engine::World world;
  auto* pool = world.CreateObject("EffectPool")->AddComponent<ObjectPool>();
  pool->pooledAmount = 2;
  // Growth is allowed so that the request below cannot come back empty merely because the pool is
  // at its limit.
  pool->willGrow = true;
  world.Frame(1.0f / 60);
  EXPECT_EQ(pool->GetPooledObject(), nullptr);
  EXPECT_TRUE(pool->pooledObjects.empty());
  // The sink writes to a local string, so it is removed before that string goes out of scope.
  engine::SetLogSink(nullptr);
  EXPECT_NE(reported.find("EffectPool"), std::string::npos) << reported;
}

}  // namespace
}  // namespace game
