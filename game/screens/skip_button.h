#pragma once
// The game-over panel's skip control: past the lost level for a rewarded advert.
#include "game/screens/press_button.h"

namespace game {

class SkipButton final : public PressButton {
  PARABOLA_COMPONENT(SkipButton, PressButton)
 public:
  std::string_view Call() const override { return "GameOverPanel.OnClickSkipButton"; }

 protected:
  void Perform() override;
};

}  // namespace game
