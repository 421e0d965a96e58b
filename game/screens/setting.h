/*
 * Declares a press button whose action and Call text both name the same HomeController settings
 * handler.
 */
#pragma once
// Opens the settings screen.
#include "game/screens/press_button.h"

namespace game {

class Setting final : public PressButton {
  PARABOLA_COMPONENT(Setting, PressButton)
 public:
  std::string_view Call() const override { return "HomeController.OnClickSettingButton"; }

 protected:
  void Perform() override;
};

}  // namespace game
