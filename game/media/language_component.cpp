/*
 * Binds one label to a key: Start finds the label, shows its text and registers with the manager,
 * which later calls ReCheck to look the same key up in the new table. The manager must have set
 * its instance by the time Start runs.
 */
#include "game/media/language_component.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/media/language_manager.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(LanguageComponent);

void LanguageComponent::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("key", key);
  v.Field("defaultText", defaultText);
}

void LanguageComponent::Start() {
  text = GetComponent<engine::Text>();
  if (!text) worldText = GetComponent<engine::WorldText>();
  LanguageManager* manager = LanguageManager::Instance;
  if ((!text && !worldText) || !manager) {
    engine::LogInfo("ADD LOI LANGUAGE COMPONENT +" + gameObject()->name());
    // Removes just this component, not its object; returning keeps it from being registered.
    engine::Destroy(this);
    return;
  }
  Show(manager->LookUp(key, defaultText));
  manager->AddComponent(this);
}

void LanguageComponent::ReCheck() {
  if (LanguageManager* manager = LanguageManager::Instance) Show(manager->LookUp(key, defaultText));
}

void LanguageComponent::Show(std::string value) {
  // At most one branch runs, so the value is moved once.
  if (engine::Text* label = text) label->text = std::move(value);
  else if (engine::WorldText* label = worldText) label->text = std::move(value);
}

}  // namespace game
