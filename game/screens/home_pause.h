#pragma once
// The pause panel's home control: leaves the round for the home screen.
#include "game/screens/press_button.h"

namespace game {

class HomePause final : public PressButton {
  PARABOLA_COMPONENT(HomePause, PressButton)
 public:
  std::string_view Call() const override { return "PausePanel.MoveToHome"; }

 protected:
  void Perform() override;
};

}  // namespace game
