/*
 * Checks which world is current as worlds are made, made current again and destroyed in different
 * orders, on one thread and across two. Each test destroys the worlds it made, so the next one
 * begins with none.
 */
#include "engine/core/world_stack.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

TEST(WorldStackTest, WorldsDestroyedOutOfOrderLeaveTheLatestLiveOneCurrent) {
  auto a = std::make_unique<World>();
  auto b = std::make_unique<World>();
  auto c = std::make_unique<World>();
  EXPECT_EQ(World::Current(), c.get());
  b.reset();  // the middle one: c stays current
  EXPECT_EQ(World::Current(), c.get());
  c.reset();  // a, not the destroyed b
  EXPECT_EQ(World::Current(), a.get());
  EXPECT_NE(GameObject::Create("lands in a"), nullptr);
  EXPECT_EQ(a->objectCount(), 1u);
  a.reset();
  EXPECT_EQ(World::Current(), nullptr);
}

TEST(WorldStackTest, MakingAWorldCurrentAgainPutsItOnTop) {
  auto a = std::make_unique<World>();
  auto b = std::make_unique<World>();
  a->MakeCurrent();
  EXPECT_EQ(World::Current(), a.get());
  // The order was b, a after MakeCurrent, so b is what remains.
  a.reset();
  EXPECT_EQ(World::Current(), b.get());
  a = std::make_unique<World>();
  b.reset();  // a was made after b: still current
  EXPECT_EQ(World::Current(), a.get());
}

TEST(WorldStackTest, AWorldDestroyedOnAnotherThreadLeavesThisThreadsListToo) {
  auto a = std::make_unique<World>();
  auto b = std::make_unique<World>();
  // The join comes before the next read, so the change made by the other thread is complete by
  // then.
  std::thread([&] { b.reset(); }).join();
  EXPECT_EQ(World::Current(), a.get());
}

TEST(WorldStackTest, EachThreadHasItsOwnCurrentWorld) {
  World here;
  // Starts non-null, so the null expected below can only come from the thread.
  World* seen = &here;
  World* made = nullptr;
  std::thread([&] {
    seen = World::Current();
    World there;
    made = World::Current();
  }).join();
  EXPECT_EQ(seen, nullptr);
  EXPECT_NE(made, &here);
  EXPECT_EQ(World::Current(), &here);
}

}  // namespace
}  // namespace engine
