#pragma once
// The thank-you after a rating; its button plays on as closing the rating prompt would.
#include "game/shared/panel_interface.h"

namespace game {

class ThankPanel final : public PanelInterface {
  PARABOLA_COMPONENT(ThankPanel, PanelInterface)
 public:
  void ClosePanel() override;
};

}  // namespace game
