#pragma once
// The desktop game's simulated adverts, drawn over everything: a full-screen advert the player
// closes, and a rewarded advert that counts down in real time. Closing a rewarded advert before
// the count ends forfeits the reward; after it, the close control collects it.
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world_ref.h"
#include "engine/ui/text.h"
#include "game/services/advert_presenter.h"

namespace game {

class AdvertScreen : public engine::Behaviour, public AdvertPresenter {
  PARABOLA_COMPONENT(AdvertScreen, engine::Behaviour)
 public:
  static inline engine::WorldRef<AdvertScreen> Instance;

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Awake() override;

  void ShowInterstitial(std::function<void()> onClosed) override;
  void ShowRewarded(float seconds, std::function<void(bool completed)> onFinished) override;
  // The close control: ends the advert showing now.
  void Close();

  bool isShowing() const { return showing_; }

  engine::Ref<engine::Text> countdownText;
  engine::Ref<engine::Text> closeLabel;

 private:
  void Open(const char* closeText);
  engine::Routine CountDown(float seconds);

  std::function<void()> onClosed_;
  std::function<void(bool)> onRewardFinished_;
  bool showing_ = false;
  bool rewardEarned_ = false;
};

}  // namespace game
