#include "game/screens/language_button.h"

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "game/media/language.h"
#include "game/media/language_manager.h"
#include "game/media/sound_manager.h"
#include "game/progress/pref_info.h"
#include "game/screens/home_controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(LanguageButton);

void LanguageButton::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("label", label);
}

bool LanguageButton::CallMethod(std::string_view method) {
  if (method != "NextLanguage") return Base::CallMethod(method);
  NextLanguage();
  return true;
}

void LanguageButton::OnEnable() {
  const Language chosen = LanguageFromKey(PrefInfo::GetLanguage()).value_or(Language::EN);
  if (engine::Text* text = label) text->text = std::string(LanguageNativeName(chosen));
}

void LanguageButton::NextLanguage() {
  LanguageManager* manager = LanguageManager::Instance;
  if (!manager) return;
  if (SoundManager* sounds = SoundManager::Instance) sounds->ButtonSfx();
  const int current = LanguageFromKey(PrefInfo::GetLanguage()) ? PrefInfo::GetLanguage() : 0;
  manager->ChangeLanguage((current + 1) % kLanguageCount);
  OnEnable();
  // The home screen writes some of its texts itself; have it write them again.
  if (HomeController* home = HomeController::Instance) home->RefreshTexts();
}

}  // namespace game
