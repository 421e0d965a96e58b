#pragma once
// Puts a label's text in the chosen language: on start it looks its key up (falling back to
// the default text it carries) and registers with the language manager, which relabels it when
// the language changes. Without a label or a manager it reports itself and goes away, leaving
// the label as authored.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace game {

class LanguageComponent : public engine::Behaviour {
  PARABOLA_COMPONENT(LanguageComponent, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void Start() override;

  void ReCheck();

  std::string key;
  std::string defaultText;
  engine::Ref<engine::Text> text;  // the label on its own object
};

}  // namespace game
