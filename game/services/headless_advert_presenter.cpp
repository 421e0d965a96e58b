/*
 * Shows nothing: an advert either calls back inside the Show call or leaves its callback here
 * until FinishWaiting runs it. The counters go up in both cases.
 */
#include "game/services/headless_advert_presenter.h"

#include <utility>

namespace game {

void HeadlessAdvertPresenter::ShowInterstitial(std::function<void()> onClosed) {
  ++interstitials_;
  if (answer_) {
    if (onClosed) onClosed();
    return;
  }
  waitingInterstitial_ = std::move(onClosed);
}

void HeadlessAdvertPresenter::ShowRewarded(float seconds, std::function<void(bool completed)> onFinished) {
  ++rewarded_;
  lastSeconds_ = seconds;
  if (answer_) {
    if (onFinished) onFinished(*answer_);
    return;
  }
  waitingRewarded_ = std::move(onFinished);
}

bool HeadlessAdvertPresenter::FinishWaiting(bool completed) {
  // Taken out before the call: the callback may show the next advert.
  if (auto closed = std::exchange(waitingInterstitial_, nullptr)) {
    closed();
    return true;
  }
  // Reached when no interstitial waits, so with both kinds waiting one call ends the interstitial
  // and the next call ends the rewarded advert.
  if (auto finished = std::exchange(waitingRewarded_, nullptr)) {
    finished(completed);
    return true;
  }
  return false;
}

}  // namespace game
