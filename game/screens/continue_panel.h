#pragma once
// The offer of one more ball in the endless climb: a five-second countdown, a watch control that
// revives the round for a rewarded advert, and the decline control, which only appears once the
// countdown has run out. The offer never declines by itself.
#include <functional>

#include "engine/core/ref.h"
#include "engine/core/world_local.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shared/panel_interface.h"

namespace game {

class ContinuePanel final : public PanelInterface {
  PARABOLA_COMPONENT(ContinuePanel, PanelInterface)
 public:
  // Invoked on revival; the endless climb registers itself here.
  static inline engine::WorldLocal<std::function<void()>> OnReviveAction;

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void OnEnable() override;

  void OnClickWatchAds();
  void OnRevive();
  void OnClickNoTks();

  engine::Ref<engine::Text> countdownText;
  engine::Ref<engine::Image> countdownImg;
  engine::Ref<engine::GameObject> noTksBtn;
  float totalTime = 5;
  float currentTime = 0;

 private:
  engine::Routine Countdown();
  void ShowTimeLeft();
};

}  // namespace game
