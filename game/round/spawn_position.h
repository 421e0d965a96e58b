#pragma once
// One spawn point of a timed map (a child of the map's "CheckPoint"). `isCanSpawn` reads the
// other way round from its name: true means a target stands on the point, so the spawner skips
// it until that target is switched off and frees it again.
#include "engine/core/behaviour.h"

namespace game {

class SpawnPosition : public engine::Behaviour {
  PARABOLA_COMPONENT(SpawnPosition, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;

  int Index = 0;  // the point's child index under "CheckPoint"
  bool isCanSpawn = false;
};

}  // namespace game
