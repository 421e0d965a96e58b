#pragma once
// A simpler pool that always grows: five inactive copies from the start, more on demand.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/round/pool_source.h"

namespace game {

class ObjectPooler : public engine::Behaviour {
  PARABOLA_COMPONENT(ObjectPooler, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void Awake() override;

  // The first copy not in use (a destroyed one is replaced in place), else a new inactive one.
  engine::GameObject* getPoolObject();
  void DisableAllPool();

  engine::Ref<engine::GameObject> poolObjects;
  int poolAmount = 5;
  std::vector<engine::Ref<engine::GameObject>> listPools;

 private:
  PoolSource Source() const;
};

}  // namespace game
