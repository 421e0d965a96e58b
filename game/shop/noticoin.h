#pragma once
// The shop's not-enough-coins notice; closing it leads to the coins tab.
#include "game/shared/panel_interface.h"

namespace game {

class Noticoin final : public PanelInterface {
  PARABOLA_COMPONENT(Noticoin, PanelInterface)
 public:
  bool CallMethod(std::string_view method) override;
  void ClosePanel() override { OnClose(); }
  void OnClose();
};

}  // namespace game
