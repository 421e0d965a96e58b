/*
 * Gives the round one place to fetch placed, active objects from three separate pools. The public
 * calls differ only in the pool they pass to RetrieveFrom, which takes a copy, places it and
 * switches it on.
 */
#include "game/round/pools_manager.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(PoolsManager);

void PoolsManager::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("ballEffect", ballEffect);
  v.Field("ball", ball);
  v.Field("beerCup", beerCup);
}

void PoolsManager::Awake() {
  if (!Instance) Instance = this;
}

engine::GameObject* PoolsManager::RetrieveFrom(ObjectPool* pool, float x, float y) {
  engine::GameObject* object = pool ? pool->GetPooledObject() : nullptr;
  if (!object) return nullptr;
  // Placed before it is activated, so whatever runs on activation already sees the new position,
  // which is relative to the copy's parent.
  object->transform()->SetLocalPosition({x, y, 0});
  object->SetActive(true);
  return object;
}

engine::GameObject* PoolsManager::RetrieveBallFromPool(float x, float y) { return RetrieveFrom(ball, x, y); }

engine::GameObject* PoolsManager::RetrieveBeerCupFromPool(float x, float y) { return RetrieveFrom(beerCup, x, y); }

engine::GameObject* PoolsManager::RetrieveEffectBallFromPool(float x, float y) {
  return RetrieveFrom(ballEffect, x, y);
}

}  // namespace game
