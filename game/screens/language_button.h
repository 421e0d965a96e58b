#pragma once
// The settings' language button: it names the chosen language in its own words ("日本語") on its
// caption, and each press moves to the next language, relabelling the screens at once. The
// choice is stored under "Language_Key".
#include <string_view>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/screens/press_button.h"

namespace game {

class LanguageButton final : public PressButton {
  PARABOLA_COMPONENT(LanguageButton, PressButton)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void OnEnable() override;
  std::string_view Call() const override { return "LanguageButton.NextLanguage"; }

  // The next language, after the last the first again.
  void NextLanguage();

  engine::Ref<engine::Text> label;  // names the chosen language

 protected:
  void Perform() override { NextLanguage(); }

 private:
  void ShowChosen();
};

}  // namespace game
