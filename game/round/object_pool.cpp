#include "game/round/object_pool.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ObjectPool);

void ObjectPool::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("pooledObject", pooledObject);
  v.Field("pooledAmount", pooledAmount);
  v.Field("willGrow", willGrow);
  v.Field("pooledObjects", pooledObjects);
}

void ObjectPool::Start() { FillOnce(); }

// A round set up in the frame the scene loaded asks before Start has run.
void ObjectPool::FillOnce() {
  if (filled_) return;
  filled_ = true;
  Source().Fill(pooledObjects, pooledAmount);
}

PoolSource ObjectPool::Source() const { return {pooledObject, transform(), gameObject()->name()}; }

engine::GameObject* ObjectPool::GetPooledObject() {
  FillOnce();
  return Source().TakeFreeCopy(pooledObjects, willGrow);
}

}  // namespace game
