/*
 * Passes a press on to the win panel; with no panel alive, it does nothing.
 */
#include "game/shop/x2_coin.h"

#include "engine/core/component_registry.h"
#include "game/screens/win_game_panel.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(X2Coin);

void X2Coin::Perform() {
  if (WinGamePanel* panel = WinGamePanel::Instance) panel->OnClickX2CoinButton();
}

}  // namespace game
