/*
 * Overrides just the two hooks of PressButton: Call names the target, and Perform carries it out.
 */
#pragma once
// The round's pause control.
#include "game/screens/press_button.h"

namespace game {

class PauseButton final : public PressButton {
  PARABOLA_COMPONENT(PauseButton, PressButton)
 public:
  std::string_view Call() const override { return "Controller.OnClickPauseButton"; }

 protected:
  void Perform() override;
};

}  // namespace game
