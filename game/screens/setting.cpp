/*
 * Forwards a finished press to HomeController's settings action, or does nothing without one.
 */
#include "game/screens/setting.h"

#include "engine/core/component_registry.h"
#include "game/screens/home_controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(Setting);

void Setting::Perform() {
  if (HomeController* home = HomeController::Instance) home->OnClickSettingButton();
}

}  // namespace game
