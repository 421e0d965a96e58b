/*
 * Shows the stored language on its caption and steps to the next one on a press. The caption is
 * read back from the stored key, so it is redrawn after the change.
 */
#include "game/screens/language_button.h"

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "game/media/language.h"
#include "game/media/language_manager.h"
#include "game/progress/pref_info.h"
#include "game/screens/setting_panel.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(LanguageButton);

void LanguageButton::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("label", label);
}

void LanguageButton::OnEnable() { ShowChosen(); }

void LanguageButton::ShowChosen() {
  const Language chosen = LanguageFromKey(PrefInfo::GetLanguage()).value_or(Language::EN);
  if (engine::Text* text = label) text->text = std::string(LanguageNativeName(chosen));
}

void LanguageButton::NextLanguage() {
  LanguageManager* manager = LanguageManager::Instance;
  if (!manager) return;
  // A stored key that names no language counts as 0, so the press moves to index 1. The remainder
  // turns the step after the last index back into 0.
  const int current = LanguageFromKey(PrefInfo::GetLanguage()) ? PrefInfo::GetLanguage() : 0;
  manager->ChangeLanguage((current + 1) % kLanguageCount);
  ShowChosen();
  // The settings write some of their texts themselves: have them write those again.
  if (SettingPanel* settings = SettingPanel::Instance) settings->SetUp();
}

}  // namespace game
