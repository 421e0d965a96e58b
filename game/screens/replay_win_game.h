#pragma once
// The win screen's replay control: the same level again.
#include "game/screens/press_button.h"

namespace game {

class ReplayWinGame final : public PressButton {
  PARABOLA_COMPONENT(ReplayWinGame, PressButton)
 public:
  std::string_view Call() const override { return "WinGamePanel.OnClickReplayButton"; }

 protected:
  void Perform() override;
};

}  // namespace game
