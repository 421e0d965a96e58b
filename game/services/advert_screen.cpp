/*
 * Runs one simulated advert at a time. Both kinds start in Open, which resets the shared state,
 * and end in Close, which hides the screen and reports to the caller. For a rewarded advert,
 * CountDown decides what Close will report.
 */
#include "game/services/advert_screen.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/time.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(AdvertScreen);

void AdvertScreen::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("countdownText", countdownText);
  v.Field("closeLabel", closeLabel);
}

bool AdvertScreen::CallMethod(std::string_view method) {
  if (method != "Close") return Base::CallMethod(method);
  Close();
  return true;
}

void AdvertScreen::Awake() {
  Instance = this;
  // Waking can happen inside Open's SetActive; showing_ is already set then, so the advert stays
  // visible.
  if (!showing_) gameObject()->SetActive(false);
}

void AdvertScreen::Open(const char* closeText) {
  if (showing_) Close();  // a new advert replaces one still on screen
  showing_ = true;
  rewardEarned_ = false;
  if (engine::Text* label = closeLabel) label->text = closeText;
  gameObject()->SetActive(true);
}

void AdvertScreen::ShowInterstitial(std::function<void()> onClosed) {
  Open("CLOSE");
  // Stored after Open, because Open may close an older advert and would run this callback with it.
  onClosed_ = std::move(onClosed);
  if (engine::Text* countdown = countdownText) countdown->gameObject()->SetActive(false);
}

void AdvertScreen::ShowRewarded(float seconds, std::function<void(bool completed)> onFinished) {
  Open("SKIP");
  onRewardFinished_ = std::move(onFinished);
  if (engine::Text* countdown = countdownText) countdown->gameObject()->SetActive(true);
  StartCoroutine(CountDown(seconds));
}

engine::Routine AdvertScreen::CountDown(float seconds) {
  // Unscaled time keeps the count going while the game is paused. Rounding up shows 5 for 4.2 s
  // left and never 0.
  for (float left = seconds; left > 0; left -= engine::Time::unscaledDeltaTime()) {
    if (engine::Text* countdown = countdownText)
      countdown->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(left)));
    co_await engine::NextFrame();
  }
  rewardEarned_ = true;
  if (engine::Text* countdown = countdownText) countdown->text = "Reward earned!";
  if (engine::Text* label = closeLabel) label->text = "COLLECT";
}

void AdvertScreen::Close() {
  if (!showing_) return;
  // Cleared before the callbacks run, so an advert opened from one of them is not taken for a
  // replacement.
  showing_ = false;
  StopAllCoroutines();
  gameObject()->SetActive(false);
  // The callbacks may show the next advert, so they are taken out before they run.
  auto closed = std::exchange(onClosed_, nullptr);
  auto rewarded = std::exchange(onRewardFinished_, nullptr);
  if (closed) closed();
  if (rewarded) rewarded(rewardEarned_);
}

}  // namespace game
