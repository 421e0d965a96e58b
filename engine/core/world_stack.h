#pragma once
// Which world is current, per thread. Each thread keeps the worlds it has made current, the most
// recent last; that one is current. A world that goes away leaves every thread's list, so the
// world made current before it (if still alive) is current again, whatever order worlds are
// destroyed in and on whichever thread.
namespace engine {

class World;

class WorldStack {
 public:
  // The calling thread's current world; null when it has none.
  static World* Current();
  // Makes `world` the calling thread's current world.
  static void MakeCurrent(World* world);
  // Takes `world` out of every thread's list.
  static void Forget(World* world);
};

}  // namespace engine
