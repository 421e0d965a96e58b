#pragma once
// The offer of a third star for a rewarded advert, after a normal win with one or two stars. A
// countdown bar runs down in physics steps (so it stands still while the game is paused, and the
// watch control stops it while the advert runs); when it runs out, or the player closes the offer
// or the advert is watched, the offer closes and the win screen opens.
#include <array>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shared/panel_interface.h"

namespace game {

class Get3StarController final : public PanelInterface {
  PARABOLA_COMPONENT(Get3StarController, PanelInterface)
 public:
  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void FixedUpdate() override;

  void Active() override;
  void Deactive() override;
  void ClosePanel() override;
  void OnClickBackBtn();
  // The offer is showing and has not begun to close.
  bool IsOpen() const { return open_; }
  static std::string OfferText(int star);

  int star = 1;
  engine::Ref<engine::Text> subText;
  std::array<engine::Ref<engine::GameObject>, 3> listStar;
  bool isCountDown = false;
  float time = 5;
  float timing = 0;
  engine::Ref<engine::Image> progressImg;
  bool success = false;

 private:
  // Closing twice (the countdown running out as the player closes it, a reward arriving late)
  // would open the win screen and pay its coins twice.
  bool open_ = false;
};

}  // namespace game
