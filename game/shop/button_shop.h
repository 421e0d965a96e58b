#pragma once
// One skin button of the shop's grids: the skin's picture on a background, a lock while the skin
// is not owned, a mark on the equipped skin and a frame on the selected one. A tap selects the
// skin (OnClick in the ball grid, OnClickCup in the cup grid). The coins tab's free-coins button
// carries this component too, for FreeCoinRewrad.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class ButtonShop final : public engine::Behaviour {
  PARABOLA_COMPONENT(ButtonShop, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;

  void OnClick();
  void OnClickCup();
  // Asks for a rewarded advert and adds the free coins when it ran to the end.
  void FreeCoinRewrad();

  // Back to the plain look: background shown, no selection frame, tappable.
  void ResetLook();
  // The selected look: background hidden, selection frame shown.
  void ShowSelected(bool tappable);
  void ShowEquippedMark(bool shown);
  void ShowLock(bool shown);
  void SetPrice(int value);
  // Shows the skin picture on the button: `sprite`, over `backSprite` when there is one.
  void ShowSkin(const std::string& sprite, const std::string& backSprite);

  engine::Ref<engine::GameObject> backGroundBtn, lockImg, currentImg, currentSelectedImg;
  // The skin picture, and the layer behind it (a cup's back).
  engine::Ref<engine::Image> skinImg, skinBackImg;
  // The price under a skin for sale.
  engine::Ref<engine::Text> priceText;
  int id = 0;
  int price = 0;
  bool isCurrentSelect = false;

 private:
  void SetTappable(bool tappable);
};

}  // namespace game
