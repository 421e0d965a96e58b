/*
 * Runs a single level under one host object. Awake settles which host is the instance, then Start
 * marks the game as playing and shows the level.
 */
#include "game/round/tav_game_controller.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/world.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(TavGameController);

void TavGameController::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("allLevel", allLevel);
  v.Field("currentLevelClone", currentLevelClone);
  v.Field("gameState", gameState);
}

void TavGameController::Awake() {
  if (Instance && Instance.get() != this) {
    // Returns without touching Instance, so the first host stays registered.
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
}

void TavGameController::Start() {
  gameState = GAMESTATE::Playing;
  SpawnLevel(0);
}

void TavGameController::SpawnLevel(int) {
  engine::GameObject* level = currentLevelClone;
  if (!level) return;
  // Moved under the host first, so the level becomes active in its final place.
  level->transform()->SetParent(transform());
  level->SetActive(true);
}

}  // namespace game
