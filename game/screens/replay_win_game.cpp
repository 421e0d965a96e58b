/*
 * Forwards a finished press to the live WinGamePanel, or does nothing when none is there.
 */
#include "game/screens/replay_win_game.h"

#include "engine/core/component_registry.h"
#include "game/screens/win_game_panel.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ReplayWinGame);

void ReplayWinGame::Perform() {
  if (WinGamePanel* panel = WinGamePanel::Instance) panel->OnClickReplayButton();
}

}  // namespace game
