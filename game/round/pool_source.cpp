/*
 * Makes, stores and hands out copies of one template for a pool that owns the list. Fill and
 * TakeFreeCopy both go through MakeCopy, so a missing template shows up in each as a logged error
 * and a null copy.
 */
#include "game/round/pool_source.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace game {

engine::GameObject* PoolSource::MakeCopy() const {
  if (!original) {
    engine::LogError("pool \"" + std::string(poolName) + "\": no object to copy is set");
    return nullptr;
  }
  engine::World* world = parent->gameObject()->world();
  // Deactivated before it joins the scene, so the copy wakes only when the pool hands it out.
  engine::GameObject* copy = world->InstantiateDetached(original);
  copy->SetName(original->name() + "(Clone)");
  copy->SetActive(false);
  world->Attach(copy, parent);
  return copy;
}

// A failed copy is not stored, so the list may end up shorter than count; zero or less adds
// nothing.
void PoolSource::Fill(std::vector<engine::Ref<engine::GameObject>>& copies, int count) const {
  for (int i = 0; i < count; ++i)
    if (engine::GameObject* copy = MakeCopy()) copies.emplace_back(copy);
}

engine::GameObject* PoolSource::TakeFreeCopy(std::vector<engine::Ref<engine::GameObject>>& copies, bool mayGrow) const {
  for (engine::Ref<engine::GameObject>& entry : copies) {
    if (!entry) {
      // Without a template the entry stays null and null is returned at once, even if a later copy
      // is free.
      entry = MakeCopy();
      return entry;
    }
    if (!entry->activeInHierarchy()) return entry;
  }
  if (!mayGrow) return nullptr;
  engine::GameObject* copy = MakeCopy();
  if (copy) copies.emplace_back(copy);
  return copy;
}

}  // namespace game
