/*
 * Puts a message between two levels: enabling it records the endchapter screen, and ClosePanel
 * leads on to the next level.
 */
#include "game/screens/message_panel.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "game/screens/controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(MessagePanel);

bool MessagePanel::CallMethod(std::string_view method) {
  if (method == "OnClickOkButton") OnClickOkButton();
  else return Base::CallMethod(method);
  return true;
}

void MessagePanel::OnEnable() {
  if (Controller* app = Controller::Instance) app->current = screen::endchapter;
}

void MessagePanel::ClosePanel() {
  // The panel is switched off before NextLevel runs, so it is already gone when the next level
  // begins.
  gameObject()->SetActive(false);
  if (Controller* app = Controller::Instance) app->NextLevel();
}

}  // namespace game
