/*
 * Shows the coin balance and turns the two audio settings on and off. A click arrives by name in
 * CallMethod, reaches one of the four handlers and ends in Switch, which gets the pair of faces,
 * the setting and its new value.
 */
#include "game/screens/ui_manager.h"

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "game/media/sound_manager.h"
#include "game/progress/pref_info.h"
#include "game/progress/pref_info1.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(UIManager);

void UIManager::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("shopPanel", shopPanel);
  v.Field("coinText", coinText);
  v.Field("sfxOff", sfxOff);
  v.Field("sfxOn", sfxOn);
  v.Field("soundOff", soundOff);
  v.Field("SoundOn", SoundOn);
}

bool UIManager::CallMethod(std::string_view method) {
  if (method == "UpdateCoin") UpdateCoin();
  else if (method == "OnClickSoundOn") OnClickSoundOn();
  else if (method == "OnClickSoundOff") OnClickSoundOff();
  else if (method == "OnClickSfxOn") OnClickSfxOn();
  else if (method == "OnClickSfxOff") OnClickSfxOff();
  else return Base::CallMethod(method);
  return true;
}

void UIManager::OnEnable() { UpdateCoin(); }

void UIManager::UpdateCoin() {
  if (engine::Text* text = coinText) text->text = std::to_string(PrefInfo::GetCoin());
}

// Each handler is named after the face that was tapped, not after the result: OnClickSoundOn
// stores 0 and OnClickSoundOff stores 1.
void UIManager::OnClickSoundOn() { Switch(SoundOn, soundOff, true, false); }
void UIManager::OnClickSoundOff() { Switch(soundOff, SoundOn, true, true); }
void UIManager::OnClickSfxOn() { Switch(sfxOn, sfxOff, false, false); }
void UIManager::OnClickSfxOff() { Switch(sfxOff, sfxOn, false, true); }

// Either face may be null. Without a progress store the faces still swap, but no setting is saved.
void UIManager::Switch(engine::GameObject* hide, engine::GameObject* show, bool music, bool on) {
  if (hide) hide->SetActive(false);
  if (show) show->SetActive(true);
  if (PrefInfo1* store = PrefInfo1::Instance) {
    if (music) store->SaveSound(on ? 1 : 0);
    else store->SaveSfx(on ? 1 : 0);
  }
  // Runs after the save so that the sound manager applies the new value.
  if (SoundManager* sounds = SoundManager::Instance) sounds->UpdatePitch();
}

}  // namespace game
