/*
 * Shows and hides a page by switching its whole game object, and lets authored events reach both
 * by name; a name it does not know goes on to the base class.
 */
#include "game/screens/button_manager.h"

#include "engine/core/game_object.h"

namespace game {

void ButtonManager::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("content", content);
  v.Field("next", next);
  v.Field("previous", previous);
}

void ButtonManager::Awake() { _transform = transform(); }

bool ButtonManager::CallMethod(std::string_view method) {
  if (method == "Active") Active();
  else if (method == "Deactive") Deactive();
  else return Base::CallMethod(method);
  return true;
}

void ButtonManager::Active() { gameObject()->SetActive(true); }

void ButtonManager::Deactive() { gameObject()->SetActive(false); }

}  // namespace game
