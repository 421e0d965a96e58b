#pragma once
// The home screen's play control: starts the next level. It does not animate; its control calls DoActive.
#include "game/screens/press_button.h"

namespace game {

class ButtonPlayNow final : public PressButton {
  PARABOLA_COMPONENT(ButtonPlayNow, PressButton)
 public:
  std::string_view Call() const override { return "HomeController.OnClickPlayNowBtn"; }

 protected:
  void Perform() override;
  bool Animates() const override { return false; }
};

}  // namespace game
