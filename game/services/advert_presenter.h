#pragma once
// Shows the simulated adverts of the desktop service: a full-screen advert with a close
// control, and a rewarded advert with a countdown. The UI draws them; headless runs and tests
// use HeadlessAdvertPresenter. Callbacks run on the main thread, at once or in a later frame.
#include <functional>

namespace game {

class AdvertPresenter {
 public:
  virtual ~AdvertPresenter() = default;

  // Shows a full-screen advert; `onClosed` runs when the player closes it.
  virtual void ShowInterstitial(std::function<void()> onClosed) = 0;

  // Shows a rewarded advert that counts down `seconds`; `onFinished(true)` when it ran to the
  // end, `onFinished(false)` when the player closed it early.
  virtual void ShowRewarded(float seconds, std::function<void(bool completed)> onFinished) = 0;
};

}  // namespace game
