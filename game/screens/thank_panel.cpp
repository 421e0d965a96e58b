#include "game/screens/thank_panel.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "game/screens/home_controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ThankPanel);

void ThankPanel::ClosePanel() {
  gameObject()->SetActive(false);
  // The rating prompt opened instead of the next level: that level follows now.
  if (HomeController* home = HomeController::Instance) home->OnClickPlayNowBtn();
}

}  // namespace game
