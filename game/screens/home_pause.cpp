/*
 * Forwards a press to the pause panel, which does the leaving; without a panel nothing happens.
 */
#include "game/screens/home_pause.h"

#include "engine/core/component_registry.h"
#include "game/screens/pause_panel.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(HomePause);

void HomePause::Perform() {
  if (PausePanel* panel = PausePanel::Instance) panel->MoveToHome();
}

}  // namespace game
