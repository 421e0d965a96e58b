#pragma once
// Recycles copies of one template: balls of timed maps, cups of timed cup maps, hit effects.
// The copies live inactive under the pool; an inactive copy is free to hand out again.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/round/pool_source.h"

namespace game {

class ObjectPool : public engine::Behaviour {
  PARABOLA_COMPONENT(ObjectPool, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void Start() override;

  // A free copy, still inactive: a copy that was destroyed is replaced in place, else the first
  // inactive one, else a new one when the pool may grow. Null when every copy is in use and the
  // pool may not grow.
  engine::GameObject* GetPooledObject();

  engine::Ref<engine::GameObject> pooledObject;
  int pooledAmount = 0;
  bool willGrow = false;
  std::vector<engine::Ref<engine::GameObject>> pooledObjects;

 private:
  PoolSource Source() const;
  void FillOnce();

  bool filled_ = false;
};

}  // namespace game
