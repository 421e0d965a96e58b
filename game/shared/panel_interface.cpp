/*
 * Lets callers start a panel's methods by name, as the closing clip does with ClosePanel.
 */
#include "game/shared/panel_interface.h"

#include "engine/anim/animator.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(PanelInterface);

bool PanelInterface::CallMethod(std::string_view method) {
  // These calls are virtual, so a derived panel's override runs. Other names go to the base class,
  // whose result is returned.
  if (method == "ClosePanel") ClosePanel();
  else if (method == "Deactive") Deactive();
  else if (method == "Active") Active();
  else return Base::CallMethod(method);
  return true;
}

void PanelInterface::Deactive() {
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("Close", true);
}

void PanelInterface::Active() { gameObject()->SetActive(true); }

}  // namespace game
