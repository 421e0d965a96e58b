/*
 * Keeps one list of template copies, filled on waking and searched on each request. A PoolSource
 * built afresh for each call does the filling and searching, so the list carries the state from
 * one call to the next.
 */
#include "game/round/object_pooler.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ObjectPooler);

void ObjectPooler::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("poolObjects", poolObjects);
  v.Field("poolAmount", poolAmount);
  v.Field("listPools", listPools);
}

void ObjectPooler::Awake() {
  // Set here whatever the field held before, so the pool starts from five.
  poolAmount = 5;
  Source().Fill(listPools, poolAmount);
}

PoolSource ObjectPooler::Source() const { return {poolObjects, transform(), gameObject()->name()}; }

engine::GameObject* ObjectPooler::getPoolObject() { return Source().TakeFreeCopy(listPools, true); }

void ObjectPooler::DisableAllPool() {
  for (engine::GameObject* entry : listPools)
    if (entry) entry->SetActive(false);
}

}  // namespace game
