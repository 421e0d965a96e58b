#include "game/round/object_pooler.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "game/round/pooled_copy.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ObjectPooler);

void ObjectPooler::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("poolObjects", poolObjects);
  v.Field("poolAmount", poolAmount);
  v.Field("listPools", listPools);
}

void ObjectPooler::Awake() {
  poolAmount = 5;
  FillPool(listPools, poolAmount, Source());
}

PoolSource ObjectPooler::Source() const { return {poolObjects, transform(), gameObject()->name()}; }

engine::GameObject* ObjectPooler::getPoolObject() { return TakeFreeCopy(listPools, true, Source()); }

void ObjectPooler::DisableAllPool() {
  for (engine::GameObject* entry : listPools)
    if (entry) entry->SetActive(false);
}

}  // namespace game
