/*
 * Answers the authored "Sfx" call by asking the SoundManager singleton for the button sound;
 * without a manager it stays silent.
 */
#include "game/screens/button_ui.h"

#include "engine/core/component_registry.h"
#include "game/media/sound_manager.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ButtonUI);

bool ButtonUI::CallMethod(std::string_view method) {
  if (method != "Sfx") return Base::CallMethod(method);
  Sfx();
  return true;
}

void ButtonUI::Sfx() {
  if (SoundManager* sounds = SoundManager::Instance) sounds->ButtonSfx();
}

}  // namespace game
