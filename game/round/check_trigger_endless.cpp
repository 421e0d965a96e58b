/*
 * Turns each ball that falls into the catcher into a counted miss and decides how the climb goes
 * on. The trigger callback retires the ball, breaks the combo and brings up the next ball, then
 * Check compares the count with the limit. The count and the isContinue flag together decide
 * between waiting, offering a continue and ending the round.
 */
#include "game/round/check_trigger_endless.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "game/round/endless_controller.h"
#include "game/round/game_controller.h"
#include "game/round/round_host.h"
#include "game/services/ads_service.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(CheckTriggerEndless);

void CheckTriggerEndless::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("totalTrigger", totalTrigger);
  v.Field("currentTrigger", currentTrigger);
  v.Field("boxCollider2D", boxCollider2D);
  v.Field("endlessController", endlessController);
  v.Field("isContinue", isContinue);
}

bool CheckTriggerEndless::CallMethod(std::string_view method) {
  if (method == "ResetTrigger") ResetTrigger();
  else return Base::CallMethod(method);
  return true;
}

void CheckTriggerEndless::Awake() {
  if (!boxCollider2D) boxCollider2D = GetComponent<engine::BoxCollider2D>();
}

void CheckTriggerEndless::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* ball = other.gameObject();
  if (!ball->CompareTag("Ball")) return;
  ball->SetActive(false);
  ++currentTrigger;
  if (EndlessController* climb = endlessController) climb->currentCombo = 0;
  if (GameController* round = GameController::Instance) round->ActiveNextBall();
  Check();
}

void CheckTriggerEndless::Check() {
  GameController* round = GameController::Instance;
  // Once a continue has been offered, a count of 1 is enough to end the climb, whatever
  // totalTrigger is.
  if (currentTrigger == 1 && isContinue) {
    if (round) round->GameOver();
    return;
  }
  if (currentTrigger < totalTrigger) return;
  const RoundHost* app = RoundHost::Instance;
  AdsService* ads = AdsService::Instance();
  if ((ads && ads->IsInterstitialReady()) || (app && app->IsTest())) {
    if (RoundHost* host = RoundHost::Instance) host->OpenContinuePanel();
    isContinue = true;
    // Starting again from 0 makes the next miss count as 1, which the test at the top of Check
    // looks for.
    currentTrigger = 0;
  } else if (round) {
    round->GameOver();
  }
}

void CheckTriggerEndless::SetTrigger(bool enabled) {
  if (boxCollider2D) boxCollider2D->SetEnabled(enabled);
}

// Leaves isContinue as it is, so clearing the count does not bring back a used continue.
void CheckTriggerEndless::ResetTrigger() { currentTrigger = 0; }

}  // namespace game
