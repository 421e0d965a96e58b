#pragma once
// The rating prompt: five stars to choose from and an OK button that stays dim until a star is
// chosen. Five stars open the game's store page; any rating is stored and stops the prompt for
// good, and a thank-you follows.
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/shared/panel_interface.h"

namespace game {

class RatePanel final : public PanelInterface {
  PARABOLA_COMPONENT(RatePanel, PanelInterface)
 public:
  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void OnEnable() override;

  void resetState();
  // `id` 1 to 5, from the star buttons.
  void OnClickStar(int id);
  void OnClickRate();
  // Hides the prompt and plays on from the home screen's play action.
  void ClosePanel() override;

  std::vector<engine::Ref<engine::Image>> listStar;
  std::string starEnable, starDisable, okDisable, okEnable;
  engine::Ref<engine::Image> okButton;
  engine::Ref<engine::GameObject> thankPanel;
  int numberRate = 0;

 private:
  void SetOk(bool enabled);
};

}  // namespace game
