#pragma once
// The scene's three pools: hit effects of the ball, the balls of timed maps and the cups of timed
// cup maps. Each Retrieve call places a free copy at (x, y) in its pool and activates it.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world_ref.h"
#include "game/round/object_pool.h"

namespace game {

class PoolsManager : public engine::Behaviour {
  PARABOLA_COMPONENT(PoolsManager, engine::Behaviour)
 public:
  // The first manager of the scene; a second one does not replace it.
  static inline engine::WorldRef<PoolsManager> Instance;

  void Visit(engine::FieldVisitor& v) override;
  void Awake() override;

  // Null when the pool is missing or has no free copy.
  engine::GameObject* RetrieveBallFromPool(float x, float y);
  engine::GameObject* RetrieveBeerCupFromPool(float x, float y);
  engine::GameObject* RetrieveEffectBallFromPool(float x, float y);

  engine::Ref<ObjectPool> ballEffect;
  engine::Ref<ObjectPool> ball;
  engine::Ref<ObjectPool> beerCup;

 private:
  static engine::GameObject* RetrieveFrom(ObjectPool* pool, float x, float y);
};

}  // namespace game
