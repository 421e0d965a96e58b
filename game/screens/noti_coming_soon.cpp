/*
 * Shows the coming-soon prompt under the endchapter screen and offers two ways out, onward through
 * NextLevel or back to the home screen.
 */
#include "game/screens/noti_coming_soon.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "game/screens/controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(NotiComingSoon);

bool NotiComingSoon::CallMethod(std::string_view method) {
  // The two similar names lead to different exits: OnClickOK calls NextLevel itself, while
  // OnClickOkButton only starts Deactive.
  if (method == "OnClickOK") OnClickOK();
  else if (method == "OnClickOkButton") OnClickOkButton();
  else return Base::CallMethod(method);
  return true;
}

void NotiComingSoon::OnEnable() {
  if (Controller* app = Controller::Instance) app->current = screen::endchapter;
}

void NotiComingSoon::OnClickOK() {
  gameObject()->SetActive(false);
  if (Controller* app = Controller::Instance) app->NextLevel();
}

void NotiComingSoon::ClosePanel() {
  gameObject()->SetActive(false);
  if (Controller* app = Controller::Instance) app->OnClickButtonHome();
}

}  // namespace game
