#pragma once
// The HUD's replay: restarts the level being played.
#include "game/screens/press_button.h"

namespace game {

class ReplayIG final : public PressButton {
  PARABOLA_COMPONENT(ReplayIG, PressButton)
 public:
  std::string_view Call() const override { return "Controller.Retry"; }

 protected:
  void Perform() override;
};

}  // namespace game
