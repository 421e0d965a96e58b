/*
 * The pool steps as free functions: the caller passes its list and a PoolSource, and nothing is
 * kept between calls. MakePooledCopy builds one inactive copy, and the other two call it to fill
 * the list up front or to repair and grow it on request.
 */
#include "game/round/pooled_copy.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace game {

engine::GameObject* MakePooledCopy(const PoolSource& source) {
  if (!source.original) {
    engine::LogError("pool \"" + std::string(source.poolName) + "\": no object to copy is set");
    return nullptr;
  }
  engine::World* world = source.parent->gameObject()->world();
  // Deactivated before it joins the scene, so the copy wakes only when the pool hands it out.
  engine::GameObject* copy = world->InstantiateDetached(source.original);
  copy->SetName(source.original->name() + "(Clone)");
  copy->SetActive(false);
  world->Attach(copy, source.parent);
  return copy;
}

// Each failed try logs its own error: a count of 5 without a template gives five errors and adds
// no entry.
void FillPool(std::vector<engine::Ref<engine::GameObject>>& copies, int count, const PoolSource& source) {
  for (int i = 0; i < count; ++i)
    if (engine::GameObject* copy = MakePooledCopy(source)) copies.emplace_back(copy);
}

engine::GameObject* TakeFreeCopy(std::vector<engine::Ref<engine::GameObject>>& copies, bool mayGrow,
                                 const PoolSource& source) {
  for (engine::Ref<engine::GameObject>& entry : copies) {
    if (!entry) {
      entry = MakePooledCopy(source);
      return entry;
    }
    // The copy's active state is the only mark of use, so a caller must activate what it gets
    // before asking again.
    if (!entry->activeInHierarchy()) return entry;
  }
  if (!mayGrow) return nullptr;
  engine::GameObject* copy = MakePooledCopy(source);
  if (copy) copies.emplace_back(copy);
  return copy;
}

}  // namespace game
