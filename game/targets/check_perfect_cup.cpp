/*
 * Adds one to the round's currentTriggerCup each time a ball starts touching this object; a ball
 * that bounces back counts again.
 */
#include "game/targets/check_perfect_cup.h"

#include "engine/core/component_registry.h"
#include "engine/physics/collision2d.h"
#include "game/round/game_controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(CheckPerfectCup);

void CheckPerfectCup::OnCollisionEnter2D(engine::Collision2D& collision) {
  if (!collision.gameObject()->CompareTag("Ball")) return;
  if (GameController* round = GameController::Instance) ++round->currentTriggerCup;
}

}  // namespace game
