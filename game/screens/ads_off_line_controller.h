#pragma once
// The offline reward: the game's own advert, shown when no network advert can be had. A countdown
// runs while it shows (the back key locked); at its end the close cross appears, and closing
// through it opens the premium chapter on offer.
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/screens/noti_buy_chapter.h"
#include "game/shared/panel_interface.h"

namespace game {

class AdsOffLineController final : public PanelInterface {
  PARABOLA_COMPONENT(AdsOffLineController, PanelInterface)
 public:
  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void FixedUpdate() override;

  void Active() override;
  void GetReward();
  void OnClickCloseBtn();
  void ClosePanel() override { Hide(); }
  void Deactive() override { Hide(); }
  void Log();

  bool isCountDown = false;
  float time = 5;
  float timing = 0;
  bool success = false;
  engine::Ref<engine::Text> countDownText;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::GameObject> xImage;
  // The premium prompt whose chapter this reward opens.
  engine::Ref<NotiBuyChapter> notiBuyChapter;

 private:
  void Hide();
  void SetBackKey(bool enabled);
};

}  // namespace game
