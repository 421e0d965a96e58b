/*
 * Forwards a finished press to Controller's Retry, or does nothing without a Controller.
 */
#include "game/screens/replay_ig.h"

#include "engine/core/component_registry.h"
#include "game/screens/controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ReplayIG);

void ReplayIG::Perform() {
  if (Controller* app = Controller::Instance) app->Retry();
}

}  // namespace game
