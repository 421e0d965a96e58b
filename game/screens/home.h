#pragma once
// Back to the home screen.
#include "game/screens/press_button.h"

namespace game {

class Home final : public PressButton {
  PARABOLA_COMPONENT(Home, PressButton)
 public:
  std::string_view Call() const override { return "Controller.OnClickButtonHome"; }

 protected:
  void Perform() override;
};

}  // namespace game
