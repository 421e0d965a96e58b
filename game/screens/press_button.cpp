/*
 * Turns a pointer press into an animator flag and runs the button's action later, when CallMethod
 * receives "DoActive" by name.
 */
#include "game/screens/press_button.h"

#include "engine/core/game_object.h"
#include "game/media/sound_manager.h"

namespace game {

void PressButton::Awake() { anim = GetComponent<engine::Animator>(); }

bool PressButton::CallMethod(std::string_view method) {
  if (method == "DoActive") DoActive();
  else if (method == "Sfx") Sfx();
  else return Base::CallMethod(method);
  return true;
}

void PressButton::OnPointerDown(engine::PointerEventData&) {
  if (Animates())
    if (engine::Animator* animator = anim) animator->SetBool("Active", true);
}

void PressButton::Sfx() {
  if (SoundManager* sounds = SoundManager::Instance) sounds->ButtonSfx();
}

// Perform runs before the flag is cleared, and runs even when there is no animator.
void PressButton::DoActive() {
  Perform();
  if (Animates())
    if (engine::Animator* animator = anim) animator->SetBool("Active", false);
}

}  // namespace game
