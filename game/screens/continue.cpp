/*
 * Forwards the press to the PausePanel singleton, and does nothing when there is none.
 */
#include "game/screens/continue.h"

#include "engine/core/component_registry.h"
#include "game/screens/pause_panel.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(Continue);

void Continue::Perform() {
  if (PausePanel* panel = PausePanel::Instance) panel->OnClickContinueButton();
}

}  // namespace game
