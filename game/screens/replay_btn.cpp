/*
 * Forwards a finished press to the live GameOverPanel, or does nothing when none exists.
 */
#include "game/screens/replay_btn.h"

#include "engine/core/component_registry.h"
#include "game/screens/game_over_panel.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ReplayBtn);

void ReplayBtn::Perform() {
  if (GameOverPanel* panel = GameOverPanel::Instance) panel->OnClickReplayButton();
}

}  // namespace game
