/*
 * Runs the star rating prompt. A star click stores the choice in numberRate, redraws the row and
 * unlocks OK; OnClickRate then reads numberRate to decide on the store page and saves it. SetOk
 * keeps the OK picture and its clickability in step.
 */
#include "game/screens/rate_panel.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "game/progress/pref_keys.h"
#include "game/screens/controller.h"
#include "game/screens/home_controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(RatePanel);

void RatePanel::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("listStar", listStar);
  v.Field("starEnable", starEnable);
  v.Field("starDisable", starDisable);
  v.Field("okDisable", okDisable);
  v.Field("okEnable", okEnable);
  v.Field("okButton", okButton);
  v.Field("thankPanel", thankPanel);
  v.Field("numberRate", numberRate);
}

bool RatePanel::CallMethod(std::string_view method) {
  // The star buttons name their star: "OnClickStar1" … "OnClickStar5".
  constexpr std::string_view kStar = "OnClickStar";
  // The length test admits exactly one character after the prefix, so "OnClickStar3" gives 3,
  // while "OnClickStar0" and "OnClickStar10" fall through to the base.
  if (method.size() == kStar.size() + 1 && method.substr(0, kStar.size()) == kStar && method.back() >= '1' &&
      method.back() <= '5')
    OnClickStar(method.back() - '0');
  else if (method == "OnClickRate") OnClickRate();
  else if (method == "resetState") resetState();
  else return Base::CallMethod(method);
  return true;
}

void RatePanel::OnEnable() {
  if (Controller* app = Controller::Instance) app->current = screen::endchapter;
}

// Back to no choice: 0 marks that no star is picked, and OK is locked to match.
void RatePanel::resetState() {
  for (const auto& star : listStar)
    if (engine::Image* image = star) image->sprite = starDisable;
  numberRate = 0;
  SetOk(false);
}

void RatePanel::OnClickStar(int id) {
  numberRate = id;
  // Indices count from 0 and ids from 1, so id 3 lights images 0, 1 and 2 and dims the rest.
  for (size_t i = 0; i < listStar.size(); ++i)
    if (engine::Image* image = listStar[i]) image->sprite = static_cast<int>(i) < id ? starEnable : starDisable;
  SetOk(true);
}

void RatePanel::SetOk(bool enabled) {
  engine::Image* image = okButton;
  if (!image) return;
  image->sprite = enabled ? okEnable : okDisable;
  if (auto* button = image->GetComponent<engine::Button>()) button->interactable = enabled;
}

void RatePanel::OnClickRate() {
  if (numberRate == 5)
    if (HomeController* home = HomeController::Instance) home->OpenStore();
  gameObject()->SetActive(false);
  if (thankPanel) thankPanel->SetActive(true);
  engine::PlayerPrefs::SetInt(PrefKeys::kRate, numberRate);
}

void RatePanel::ClosePanel() {
  gameObject()->SetActive(false);
  if (HomeController* home = HomeController::Instance) home->OnClickPlayNowBtn();
}

}  // namespace game
