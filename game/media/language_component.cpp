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
  LanguageManager* manager = LanguageManager::Instance;
  if (!text || !manager) {
    engine::LogError("ADD LOI LANGUAGE COMPONENT +" + gameObject()->name());
    engine::Destroy(this);
    return;
  }
  text->text = manager->LookUp(key, defaultText);
  manager->AddComponent(this);
}

void LanguageComponent::ReCheck() {
  if (LanguageManager* manager = LanguageManager::Instance; manager && text)
    text->text = manager->LookUp(key, defaultText);
}

}  // namespace game
