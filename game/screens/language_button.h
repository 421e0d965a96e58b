#pragma once
// The home screen's language button: it shows the chosen language in its own words ("日本語")
// and each press moves to the next language, relabelling the screens at once. The choice is
// stored under "Language_Key".
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace game {

class LanguageButton : public engine::Behaviour {
  PARABOLA_COMPONENT(LanguageButton, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void OnEnable() override;
  bool CallMethod(std::string_view method) override;

  // Bound to the button: the next language, after the last the first again.
  void NextLanguage();

  engine::Ref<engine::Text> label;  // shows the chosen language's name
};

}  // namespace game
