#pragma once
// The game-over panel's replay control: the lost level again.
#include "game/screens/press_button.h"

namespace game {

class ReplayBtn final : public PressButton {
  PARABOLA_COMPONENT(ReplayBtn, PressButton)
 public:
  std::string_view Call() const override { return "GameOverPanel.OnClickReplayButton"; }

 protected:
  void Perform() override;
};

}  // namespace game
