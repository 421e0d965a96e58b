#pragma once
// A minimal stand-alone level host: shows one level under itself and plays it. The first one
// made is the instance; any later one removes its own object.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world_ref.h"
#include "game/shared/modes.h"

namespace game {

class TavGameController : public engine::Behaviour {
  PARABOLA_COMPONENT(TavGameController, engine::Behaviour)
 public:
  static inline engine::WorldRef<TavGameController> Instance;

  void Visit(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;

  // Shows the level under this host; the index is not used (the host has one level).
  void SpawnLevel(int level);

  engine::Ref<engine::Transform> allLevel;
  engine::Ref<engine::GameObject> currentLevelClone;
  GAMESTATE gameState = GAMESTATE::None;
};

}  // namespace game
