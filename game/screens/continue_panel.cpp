/*
 * Runs the revive offer from the moment its object is enabled. OnEnable hides the decline control
 * and starts Countdown, which redraws the time left each frame and shows that control at zero. The
 * offer then ends in one of two ways, both hiding the panel first: a completed advert leads to
 * OnRevive, a decline to GameOver on the round.
 */
#include "game/screens/continue_panel.h"

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/round/game_controller.h"
#include "game/screens/controller.h"
#include "game/screens/reward.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ContinuePanel);

void ContinuePanel::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("countdownText", countdownText);
  v.Field("countdownImg", countdownImg);
  v.Field("noTksBtn", noTksBtn);
  v.Field("totalTime", totalTime);
  v.Field("currentTime", currentTime);
}

bool ContinuePanel::CallMethod(std::string_view method) {
  if (method == "OnClickWatchAds") OnClickWatchAds();
  else if (method == "OnClickNoTks") OnClickNoTks();
  else return Base::CallMethod(method);
  return true;
}

void ContinuePanel::OnEnable() {
  if (engine::GameObject* decline = noTksBtn) decline->SetActive(false);
  StartCoroutine(Countdown());
  if (Controller* app = Controller::Instance) app->current = screen::message;
}

engine::Routine ContinuePanel::Countdown() {
  // Reset here, so each new showing gets the full time.
  currentTime = totalTime;
  while (currentTime > 0) {
    currentTime -= engine::Time::deltaTime();
    ShowTimeLeft();
    co_await engine::EndOfFrame();
  }
  // The last step can go past zero, say from 0.01 to -0.006, so the time is set to exactly 0 and
  // drawn once more.
  currentTime = 0;
  ShowTimeLeft();
  if (engine::GameObject* decline = noTksBtn) decline->SetActive(true);
}

void ContinuePanel::ShowTimeLeft() {
  const float left = currentTime > 0 ? currentTime : 0;
  if (engine::Image* ring = countdownImg) ring->fillAmount = totalTime > 0 ? left / totalTime : 0;
  // The cast drops the fraction: 4.9 shows as 4, and the whole last second reads 0.
  if (engine::Text* text = countdownText) text->text = std::to_string(static_cast<int>(left));
}

void ContinuePanel::OnClickWatchAds() {
  // The panel may be gone or hidden when the request ends, so the callback captures nothing, looks
  // the panel up again and revives just while it is on screen.
  Reward::Request([](bool completed) {
    Controller* app = Controller::Instance;
    ContinuePanel* panel = app ? app->continuePanel.get() : nullptr;
    if (panel && completed && panel->gameObject()->activeInHierarchy()) panel->OnRevive();
  });
}

void ContinuePanel::OnRevive() {
  gameObject()->SetActive(false);
  // Calling an empty function would throw, so a round with no registered action skips this step.
  if (const std::function<void()>& revive = *OnReviveAction) revive();
  if (GameController* round = GameController::Instance) round->UpDateBallContinue();
}

void ContinuePanel::OnClickNoTks() {
  gameObject()->SetActive(false);
  if (GameController* round = GameController::Instance) round->GameOver();
}

}  // namespace game
