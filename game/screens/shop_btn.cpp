/*
 * Forwards a finished press to HomeController's shop action, or does nothing without one.
 */
#include "game/screens/shop_btn.h"

#include "engine/core/component_registry.h"
#include "game/screens/home_controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ShopBtn);

void ShopBtn::Perform() {
  if (HomeController* home = HomeController::Instance) home->OnClickShopBtn();
}

}  // namespace game
