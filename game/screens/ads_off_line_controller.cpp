/*
 * Runs a timed advert panel: Active shows it with its close button dead and the back key locked,
 * FixedUpdate counts down and then releases both, and closing sets success and hides the panel.
 * The reward is a separate step, GetReward, reached by name through CallMethod rather than from
 * the close handler. The lock is the controller's shared canBack flag.
 */
#include "game/screens/ads_off_line_controller.h"

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "game/media/sound_manager.h"
#include "game/progress/pref_info1.h"
#include "game/screens/controller.h"
#include "game/services/ads_service.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(AdsOffLineController);

void AdsOffLineController::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("isCountDown", isCountDown);
  v.Field("time", time);
  v.Field("timing", timing);
  v.Field("success", success);
  v.Field("countDownText", countDownText);
  v.Field("closeButton", closeButton);
  v.Field("xImage", xImage);
  v.Field("notiBuyChapter", notiBuyChapter);
}

bool AdsOffLineController::CallMethod(std::string_view method) {
  if (method == "GetReward") GetReward();
  else if (method == "OnClickCloseBtn") OnClickCloseBtn();
  else if (method == "Log") Log();
  else return Base::CallMethod(method);
  // Reached only when one of the three names matched; for other names the base class's answer is
  // returned.
  return true;
}

void AdsOffLineController::SetBackKey(bool enabled) {
  if (Controller* app = Controller::Instance) app->canBack = enabled;
}

void AdsOffLineController::Active() {
  if (SoundManager* sounds = SoundManager::Instance) sounds->Ads();
  if (xImage) xImage->SetActive(false);
  gameObject()->SetActive(true);
  if (engine::Button* button = closeButton) button->interactable = false;
  if (Controller* app = Controller::Instance) app->current = screen::adsOffLine;
  SetBackKey(false);
  isCountDown = true;
  // Each showing restarts from the full time, whatever an earlier one left in timing.
  timing = time;
}

void AdsOffLineController::FixedUpdate() {
  if (!isCountDown) return;
  // One fixed step is taken as 0.02 s, so the default time of 5 lasts about 250 steps.
  timing -= 0.02f;
  // The cast drops the fraction: 4.98 shows as 4, and the last second shows as 0.
  if (engine::Text* text = countDownText) text->text = std::to_string(static_cast<int>(timing));
  // Locked again on each step, so a panel that frees the key meanwhile cannot end the lock early.
  SetBackKey(false);
  if (!(timing < 0)) return;
  if (engine::Text* text = countDownText) text->text.clear();
  if (xImage) xImage->SetActive(true);
  isCountDown = false;
  if (engine::Button* button = closeButton) button->interactable = true;
  SetBackKey(true);
}

void AdsOffLineController::GetReward() {
  if (Controller* app = Controller::Instance) app->SetRewardUser();
  const NotiBuyChapter* prompt = notiBuyChapter;
  // Without a prompt the user is still rewarded, but no chapter is opened and no event is logged.
  if (!prompt) return;
  if (PrefInfo1* store = PrefInfo1::Instance) store->SetChapterState(prompt->chap);
  if (AdsService* ads = AdsService::Instance()) {
    const Controller* app = Controller::Instance;
    ads->LogEvent("premiumchapter_ads_" + NotiBuyChapter::convertLv(prompt->chap));
    ads->LogEvent("premium_unlock_chap_by_ads_" + (app ? app->placePremium : std::string()));
  }
}

void AdsOffLineController::OnClickCloseBtn() {
  success = true;
  Hide();
}

void AdsOffLineController::Log() {
  if (AdsService* ads = AdsService::Instance()) ads->LogEvent("ads_default_buyallchapter");
}

void AdsOffLineController::Hide() { gameObject()->SetActive(false); }

}  // namespace game
