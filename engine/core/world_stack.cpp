/*
 * Keeps a list of worlds for each thread and a thread-local pointer to the current one. Current
 * reads just that pointer, without a lock. MakeCurrent and Forget change the lists under one mutex
 * shared by the threads.
 */
#include "engine/core/world_stack.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace engine {
namespace {

thread_local World* t_current = nullptr;

// One thread's worlds; registered so that a world destroyed on another thread can leave it.
struct ThreadWorlds {
  std::vector<World*> made;  // most recent last
  // The owning thread's pointer, so that Forget can change it from another thread.
  World** current = &t_current;

  ThreadWorlds();
  ~ThreadWorlds();
};

std::mutex& Mutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<ThreadWorlds*>& Threads() {
  static std::vector<ThreadWorlds*> threads;
  return threads;
}

ThreadWorlds::ThreadWorlds() {
  std::lock_guard lock(Mutex());
  Threads().push_back(this);
}

ThreadWorlds::~ThreadWorlds() {
  std::lock_guard lock(Mutex());
  std::erase(Threads(), this);
}

ThreadWorlds& ThisThread() {
  thread_local ThreadWorlds worlds;
  return worlds;
}

}  // namespace

World* WorldStack::Current() { return t_current; }

void WorldStack::MakeCurrent(World* world) {
  if (t_current == world) return;
  // Comes before the lock: the first call on a thread runs the ThreadWorlds constructor, which
  // takes the same mutex.
  ThreadWorlds& thread = ThisThread();
  std::lock_guard lock(Mutex());
  std::erase(thread.made, world);
  thread.made.push_back(world);
  t_current = world;
}

void WorldStack::Forget(World* world) {
  std::lock_guard lock(Mutex());
  for (ThreadWorlds* thread : Threads()) {
    if (std::find(thread->made.begin(), thread->made.end(), world) == thread->made.end()) continue;
    std::erase(thread->made, world);
    if (*thread->current == world) *thread->current = thread->made.empty() ? nullptr : thread->made.back();
  }
}

}  // namespace engine
