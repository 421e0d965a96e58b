/*
 * Lets panels be driven by method name and supplies plain show and hide; the named calls are
 * virtual, so a derived panel's overrides run.
 */
#include "game/screens/panel.h"

#include "engine/core/game_object.h"

namespace game {

bool Panel::CallMethod(std::string_view method) {
  if (method == "Deactive") Deactive();
  else if (method == "Active") Active();
  else if (method == "SetUp") SetUp();
  else if (method == "Init") Init();
  else if (method == "Close") Close();
  else return Base::CallMethod(method);
  return true;
}

void Panel::Deactive() { gameObject()->SetActive(false); }

void Panel::Active() { gameObject()->SetActive(true); }

}  // namespace game
