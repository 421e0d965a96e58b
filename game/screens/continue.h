#pragma once
// The pause panel's resume control. It does not animate: the panel's own closing does.
#include "game/screens/press_button.h"

namespace game {

class Continue final : public PressButton {
  PARABOLA_COMPONENT(Continue, PressButton)
 public:
  std::string_view Call() const override { return "PausePanel.OnClickContinueButton"; }

 protected:
  void Perform() override;
  bool Animates() const override { return false; }
};

}  // namespace game
