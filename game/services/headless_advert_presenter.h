#pragma once
// An advert presenter without a screen. Each advert either ends at once the way it is told
// (AnswerAtOnce), or waits until the test or replay completes or cancels it.
#include <functional>
#include <optional>

#include "game/services/advert_presenter.h"

namespace game {

class HeadlessAdvertPresenter : public AdvertPresenter {
 public:
  void ShowInterstitial(std::function<void()> onClosed) override;
  void ShowRewarded(float seconds, std::function<void(bool completed)> onFinished) override;

  // true: every rewarded advert runs to the end at once (interstitials close at once);
  // false: every rewarded advert is closed early at once; nullopt: adverts wait.
  void AnswerAtOnce(std::optional<bool> completed) { answer_ = completed; }

  // Ends the advert that is waiting: a rewarded one as completed or not; an interstitial is
  // closed either way. False when none is waiting.
  bool FinishWaiting(bool completed);

  bool isShowing() const { return waitingInterstitial_ || waitingRewarded_; }
  int interstitialsShown() const { return interstitials_; }
  int rewardedShown() const { return rewarded_; }
  float lastRewardedSeconds() const { return lastSeconds_; }

 private:
  std::optional<bool> answer_ = true;
  std::function<void()> waitingInterstitial_;
  std::function<void(bool)> waitingRewarded_;
  int interstitials_ = 0;
  int rewarded_ = 0;
  float lastSeconds_ = 0;
};

}  // namespace game
