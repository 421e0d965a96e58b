/*
 * Passes touches on to the round as its isClicked flag, with press and release sharing one helper
 * that checks canPress.
 */
#include "game/screens/on_click_img.h"

#include "engine/core/component_registry.h"
#include "game/round/game_controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(OnClickImg);

namespace {
void SetHeld(bool held) {
  GameController* round = GameController::Instance;
  if (round && round->canPress) round->isClicked = held;
}
}  // namespace

void OnClickImg::OnPointerDown(engine::PointerEventData&) { SetHeld(true); }

void OnClickImg::OnPointerUp(engine::PointerEventData&) { SetHeld(false); }

}  // namespace game
