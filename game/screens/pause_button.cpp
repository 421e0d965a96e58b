/*
 * Forwards a press to the application controller's pause handler, if there is a controller.
 */
#include "game/screens/pause_button.h"

#include "engine/core/component_registry.h"
#include "game/screens/controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(PauseButton);

void PauseButton::Perform() {
  if (Controller* app = Controller::Instance) app->OnClickPauseButton();
}

}  // namespace game
