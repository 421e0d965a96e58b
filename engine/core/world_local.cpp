/*
 * Gives each WorldLocal one slot number for the whole process and stores its values by that
 * number, either in a world or in a detached table for threads with no world. Reads go through
 * Find or FindIn, and a miss leads the caller to Store or Detached. Inherit fills a new world
 * through the copiers. One mutex guards the copiers and the detached table; a world's own vectors
 * have no lock.
 */
#include "engine/core/world_local.h"

#include <mutex>
#include <vector>

#include "engine/core/world.h"
#include "engine/core/world_stack.h"

namespace engine::detail {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<WorldLocalSlots::Copier> copiers;          // by slot; null when not inherited
  std::vector<std::unique_ptr<WorldLocalValue>> detached;  // by slot: the value of threads without a world
};

Registry& TheRegistry() {
  // Built on the first call, so static WorldLocals can reserve slots during start-up in whatever
  // order they are constructed.
  static Registry registry;
  return registry;
}

}  // namespace

size_t WorldLocalSlots::Reserve(Copier copier) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.copiers.push_back(copier);
  registry.detached.emplace_back();
  return registry.copiers.size() - 1;
}

void* WorldLocalSlots::Find(size_t slot, World*& world) {
  world = WorldStack::Current();
  return world ? FindIn(*world, slot) : nullptr;
}

void* WorldLocalSlots::FindIn(World& world, size_t slot) {
  return slot < world.localValues_.size() ? world.localValues_[slot] : nullptr;
}

void* WorldLocalSlots::Store(World& world, size_t slot, std::unique_ptr<WorldLocalValue> value) {
  if (slot >= world.locals_.size()) {
    // A world grows only when a value is stored: slot 5 in an empty world makes six entries, the
    // first five null.
    world.locals_.resize(slot + 1);
    world.localValues_.resize(slot + 1, nullptr);
  }
  world.localValues_[slot] = value->get();
  world.locals_[slot] = std::move(value);
  return world.localValues_[slot];
}

void* WorldLocalSlots::Detached(size_t slot, std::unique_ptr<WorldLocalValue> (*make)(const void*), const void* maker) {
  Registry& registry = TheRegistry();
  {
    std::lock_guard lock(registry.mutex);
    if (registry.detached[slot]) return registry.detached[slot]->get();
  }
  // Made outside the lock: making it may read other values.
  std::unique_ptr<WorldLocalValue> value = make(maker);
  std::lock_guard lock(registry.mutex);
  // Another thread may have filled the slot while the lock was released. The first value stays,
  // because references to it may already be in use.
  if (!registry.detached[slot]) registry.detached[slot] = std::move(value);
  return registry.detached[slot]->get();
}

void WorldLocalSlots::Inherit(World& fresh, World* from) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  for (size_t slot = 0; slot < registry.copiers.size(); ++slot) {
    if (!registry.copiers[slot]) continue;
    WorldLocalValue* source = nullptr;
    if (from) source = slot < from->locals_.size() ? from->locals_[slot].get() : nullptr;
    else source = registry.detached[slot].get();
    if (source) Store(fresh, slot, registry.copiers[slot](*source));
  }
}

}  // namespace engine::detail
