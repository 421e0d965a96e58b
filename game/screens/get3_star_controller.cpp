/*
 * Offers the full three stars for a short time, then leads on to the win display. Active resets
 * the countdown and opens the panel, FixedUpdate drains the bar, and both the timeout and the back
 * button end in Deactive, which calls the round's DisplayWinGame.
 */
#include "game/media/language_manager.h"
#include "game/screens/get3_star_controller.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/round/game_controller.h"
#include "game/screens/controller.h"
#include "game/services/ads_service.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(Get3StarController);

namespace {
// The offer holds interstitials back this long.
constexpr float kInterstitialHold = 10;
}  // namespace

void Get3StarController::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("star", star);
  v.Field("subText", subText);
  v.Field("listStar", listStar);
  v.Field("isCountDown", isCountDown);
  v.Field("time", time);
  v.Field("timing", timing);
  v.Field("progressImg", progressImg);
  v.Field("success", success);
}

bool Get3StarController::CallMethod(std::string_view method) {
  if (method == "OnClickBackBtn") OnClickBackBtn();
  else return Base::CallMethod(method);
  return true;
}

std::string Get3StarController::OfferText(int star) {
  return LanguageManager::Format("get3star_offer", "You only get {0} stars-n-Watch a video to get 3 stars now!",
                                 std::to_string(star));
}

void Get3StarController::Active() {
  if (engine::Text* text = subText) text->text = OfferText(star);
  // With star = 2 the entries 0 and 1 show and the rest are hidden; empty slots are skipped.
  for (int i = 0; i < static_cast<int>(listStar.size()); ++i)
    if (engine::GameObject* earned = listStar[static_cast<size_t>(i)]) earned->SetActive(i < star);
  isCountDown = true;
  timing = time;
  success = false;
  open_ = true;
  if (engine::Image* bar = progressImg) bar->fillAmount = 1;
  gameObject()->SetActive(true);
  // Stays blocked until ClosePanel sets it again.
  if (Controller* app = Controller::Instance) app->canBack = false;
  if (AdsService* ads = AdsService::Instance()) ads->SetInterstitialTimer(kInterstitialHold);
}

void Get3StarController::FixedUpdate() {
  if (!isCountDown) return;
  timing -= engine::Time::fixedDeltaTime();
  // With time 5 and timing 2 the bar is 0.4 full. The check on `time` avoids dividing by zero, and
  // max keeps the last step, where timing drops below 0, from giving a negative fill.
  if (engine::Image* bar = progressImg) bar->fillAmount = std::max(0.0f, time > 0 ? timing / time : 0.0f);
  if (timing >= 0) return;
  success = false;
  isCountDown = false;
  Deactive();
}

void Get3StarController::OnClickBackBtn() {
  success = true;
  Deactive();
}

void Get3StarController::Deactive() {
  // Lets one call through per opening, so a click just after the timeout cannot start the win
  // display twice.
  if (!open_) return;
  open_ = false;
  isCountDown = false;
  // Iterates over all stars, not just the earned ones, so the next opening starts with none
  // showing.
  for (engine::GameObject* earned : listStar)
    if (earned) earned->SetActive(false);
  Base::Deactive();
  if (GameController* round = GameController::Instance) round->DisplayWinGame();
}

void Get3StarController::ClosePanel() {
  if (Controller* app = Controller::Instance) app->canBack = true;
  gameObject()->SetActive(false);
}

}  // namespace game
