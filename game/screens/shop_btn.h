#pragma once
// Opens the skin shop.
#include "game/screens/press_button.h"

namespace game {

class ShopBtn final : public PressButton {
  PARABOLA_COMPONENT(ShopBtn, PressButton)
 public:
  std::string_view Call() const override { return "HomeController.OnClickShopBtn"; }

 protected:
  void Perform() override;
};

}  // namespace game
