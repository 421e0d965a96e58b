/*
 * Checks WorldLocal and WorldRef through real worlds: separate values, the detached value,
 * inheritance, singletons and teardown. The globals reserve their slots once for the process, so a
 * detached value outlives a test while a world's values end with that world. The tests lean on a
 * new World becoming current on its thread and on the earlier one taking over again when it ends.
 */
#include "engine/core/world_local.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/core/world_ref.h"

namespace engine {
namespace {

WorldLocal<int> g_counter;
WorldLocal<std::string> g_made{[] { return std::string("made"); }};
WorldLocal<std::string> g_folder{WorldLocalInherits{}};

class Singleton : public Behaviour {
  PARABOLA_COMPONENT(Singleton, Behaviour)
 public:
  static inline WorldRef<Singleton> Instance;
  void Awake() override { Instance = this; }
};

// Reads a world's value while its world is being torn down.
class Farewell : public Behaviour {
  PARABOLA_COMPONENT(Farewell, Behaviour)
 public:
  std::string* seen = nullptr;
  ~Farewell() override {
    if (seen) *seen = *g_made;
  }
};

TEST(WorldLocalTest, EachWorldHasItsOwnValueMadeOnFirstUse) {
  World a;
  EXPECT_EQ(*g_made, "made");
  *g_counter = 3;
  *g_made = "changed in a";
  {
    World b;  // current from here on
    // Not an inheriting value, so b starts from int{} and not from a's 3.
    EXPECT_EQ(*g_counter, 0);
    EXPECT_EQ(*g_made, "made");
    *g_counter = 5;
    EXPECT_EQ(g_counter.In(a), 3) << "another world's value, asked for by name";
  }
  EXPECT_EQ(*g_counter, 3) << "a is current again with its own value";
  EXPECT_EQ(*g_made, "changed in a");
}

TEST(WorldLocalTest, AThreadWithoutAWorldHasTheDetachedValue) {
  int seenOnThread = -1;
  {
    World world;
    *g_counter = 7;
    // The current world is kept per thread, so this read reaches the detached value although
    // `world` is alive.
    std::thread([&] { seenOnThread = *g_counter; }).join();
  }
  EXPECT_NE(seenOnThread, 7) << "the world's value stays in the world";
  EXPECT_EQ(seenOnThread, *g_counter) << "no world on that thread, nor here now";
  EXPECT_EQ(World::Current(), nullptr);
}

TEST(WorldLocalTest, InheritingValuesStartAsTheCreatingWorldsAndThenGoTheirOwnWay) {
  // The detached value lasts as long as the process, so it is saved here and put back at the end.
  const std::string before = *g_folder;
  *g_folder = "set before any world";
  {
    World first;
    EXPECT_EQ(*g_folder, "set before any world");
    *g_folder = "first's";
    // Made while `first` is current, so its copy comes from there and not from the detached value.
    World second;
    EXPECT_EQ(*g_folder, "first's");
    *g_folder = "second's";
    EXPECT_EQ(g_folder.In(first), "first's");
    std::string onThread;
    std::thread([&] {
      World fresh;  // made on a thread with no world: starts from the detached value
      onThread = *g_folder;
    }).join();
    EXPECT_EQ(onThread, "set before any world");
  }
  EXPECT_EQ(*g_folder, "set before any world");
  *g_folder = before;
}

TEST(WorldLocalTest, ASingletonIsPerWorldAndReadsNullOnceItsObjectIsGone) {
  World a;
  GameObject* inA = GameObject::Create("Singleton A");
  inA->AddComponent<Singleton>();
  Singleton* first = Singleton::Instance;
  ASSERT_NE(first, nullptr);
  {
    World b;
    EXPECT_EQ(Singleton::Instance.get(), nullptr) << "b has made none";
    GameObject::Create("Singleton B")->AddComponent<Singleton>();
    EXPECT_NE(Singleton::Instance.get(), first);
  }
  EXPECT_EQ(Singleton::Instance.get(), first);
  // Nothing assigns null to Instance here; the Ref inside it reads null because its target is
  // gone.
  a.DestroyImmediate(inA);
  EXPECT_FALSE(Singleton::Instance);
}

TEST(WorldLocalTest, AWorldTearsDownWithItsOwnValues) {
  std::string seen;
  auto first = std::make_unique<World>();
  *g_made = "first's";
  GameObject::Create("Farewell")->AddComponent<Farewell>()->seen = &seen;
  World second;
  *g_made = "second's";
  // The read in ~Farewell has to reach the values of the world being destroyed, and `second` has
  // to be current again afterwards.
  first.reset();  // destroyed while second is current
  EXPECT_EQ(seen, "first's");
  EXPECT_EQ(*g_made, "second's");
}

}  // namespace
}  // namespace engine
