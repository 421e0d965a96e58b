#pragma once
// The prompt after the last level of the last chapter: more chapters are coming.
#include "game/shared/panel_interface.h"

namespace game {

class NotiComingSoon final : public PanelInterface {
  PARABOLA_COMPONENT(NotiComingSoon, PanelInterface)
 public:
  bool CallMethod(std::string_view method) override;
  void OnEnable() override;

  // Hides the prompt and moves on as after any won level.
  void OnClickOK();
  void OnClickOkButton() { Deactive(); }
  // The end of the closing animation: home.
  void ClosePanel() override;
};

}  // namespace game
