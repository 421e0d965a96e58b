/*
 * Passes a press to the app controller's home action; with no controller it does nothing.
 */
#include "game/screens/home.h"

#include "engine/core/component_registry.h"
#include "game/screens/controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(Home);

void Home::Perform() {
  if (Controller* app = Controller::Instance) app->OnClickButtonHome();
}

}  // namespace game
