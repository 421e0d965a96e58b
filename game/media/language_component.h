#pragma once
// Puts a label's text in the chosen language: on start it looks its key up (falling back to
// the default text it carries) and registers with the language manager, which relabels it when
// the language changes. The label is the canvas text or, failing that, the world text on its
// own object. Without a label or a manager it reports itself and goes away, leaving the label
// as authored.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/world_text.h"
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
  engine::Ref<engine::Text> text;            // the label on its own object
  engine::Ref<engine::WorldText> worldText;  // or the world text there, when it has no label

 private:
  void Show(std::string value);
};

}  // namespace game
