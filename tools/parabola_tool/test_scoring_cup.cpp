/*
 * Scores a ball on contact: when a "Ball" enters a "TrueCup" trigger, the ball is deactivated and
 * the current round's count rises by one. Without a GameController instance the ball still
 * disappears.
 */
#include "tools/parabola_tool/test_scoring_cup.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "game/round/game_controller.h"

namespace tool::testing {

PARABOLA_REGISTER_COMPONENT(TestScoringCup);

void TestScoringCup::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* ball = other.gameObject();
  if (!ball->CompareTag("Ball") || !gameObject()->CompareTag("TrueCup")) return;
  ball->SetActive(false);
  if (game::GameController* round = game::GameController::Instance)
    round->SetCurrentCupSuccess(round->CurrentCupSuccess() + 1);
}

}  // namespace tool::testing
