/*
 * Answers the "Snoring" method name with the snore sound and passes every other name to the base
 * class, whose result it returns.
 */
#include "game/character/z_controller.h"

#include "engine/core/component_registry.h"
#include "game/media/sound_manager.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ZController);

bool ZController::CallMethod(std::string_view method) {
  if (method != "Snoring") return Base::CallMethod(method);
  Snoring();
  return true;
}

void ZController::Snoring() {
  if (SoundManager* sounds = SoundManager::Instance) sounds->Snoring();
}

}  // namespace game
