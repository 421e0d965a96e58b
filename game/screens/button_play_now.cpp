/*
 * Forwards the press to the HomeController singleton, and does nothing while there is no home
 * screen.
 */
#include "game/screens/button_play_now.h"

#include "engine/core/component_registry.h"
#include "game/screens/home_controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ButtonPlayNow);

void ButtonPlayNow::Perform() {
  if (HomeController* home = HomeController::Instance) home->OnClickPlayNowBtn();
}

}  // namespace game
