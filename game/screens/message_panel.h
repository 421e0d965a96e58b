#pragma once
// A message between two levels; its OK moves on to the next level.
#include "game/shared/panel_interface.h"

namespace game {

class MessagePanel final : public PanelInterface {
  PARABOLA_COMPONENT(MessagePanel, PanelInterface)
 public:
  bool CallMethod(std::string_view method) override;
  void OnEnable() override;
  void OnClickOkButton() { Deactive(); }
  void ClosePanel() override;
};

}  // namespace game
