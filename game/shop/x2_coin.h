#pragma once
// The win screen's coin bonus control: multiplies the coins of the win for a rewarded advert.
#include "game/screens/press_button.h"

namespace game {

class X2Coin final : public PressButton {
  PARABOLA_COMPONENT(X2Coin, PressButton)
 public:
  std::string_view Call() const override { return "WinGamePanel.OnClickX2CoinButton"; }

 protected:
  void Perform() override;
};

}  // namespace game
