#pragma once
// The win screen's next control: on to the next level.
#include "game/screens/press_button.h"

namespace game {

class NextLevelWin final : public PressButton {
  PARABOLA_COMPONENT(NextLevelWin, PressButton)
 public:
  std::string_view Call() const override { return "WinGamePanel.OnNextLevelButton"; }

 protected:
  void Perform() override;
};

}  // namespace game
