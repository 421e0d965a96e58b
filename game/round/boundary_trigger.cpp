#include "game/round/boundary_trigger.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "game/round/game_controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(BoundaryTrigger);

void BoundaryTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  GameController* round = GameController::Instance;
  if (!round) return;
  engine::GameObject* leaving = other.gameObject();
  if (round->gameMode == GameMode::Normal && leaving->CompareTag("Glass")) LoseToFallenGlass(leaving);
  else if (round->gameMode == GameMode::Challenge && leaving->CompareTag("Ball")) leaving->SetActive(false);
}

void BoundaryTrigger::LoseToFallenGlass(engine::GameObject* glass) {
  // Only a round still being played is lost: a glass tumbling out after the win, or after the
  // round was already lost, must not open the game-over panel over the result.
  GameController::Instance->CheckLoseGame();
  glass->SetActive(false);
}

}  // namespace game
