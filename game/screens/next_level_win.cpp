/*
 * Forwards a press to the win panel's next-level action, or does nothing without a panel.
 */
#include "game/screens/next_level_win.h"

#include "engine/core/component_registry.h"
#include "game/screens/win_game_panel.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(NextLevelWin);

void NextLevelWin::Perform() {
  if (WinGamePanel* panel = WinGamePanel::Instance) panel->OnNextLevelButton();
}

}  // namespace game
