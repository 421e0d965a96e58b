/*
 * Shows the quit prompt with the minutes played and quits on request. SetUp fills in the text and
 * opens the panel; Deactive starts the closing animation, which ends in OnClose by name through
 * CallMethod, or hides the panel at once when there is no animator.
 */
#include "game/media/language_manager.h"
#include "game/screens/exit.h"

#include "engine/anim/animator.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "game/screens/controller.h"
#include "game/services/ads_service.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(Exit);

void Exit::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("text", text);
}

bool Exit::CallMethod(std::string_view method) {
  if (method == "OnClose" || method == "ClosePanel") OnClose();
  else if (method == "Quit") Quit();
  else return Base::CallMethod(method);
  return true;
}

// Only the first "{0}" is replaced, and a format without one comes back unchanged.
std::string Exit::Message(const std::string& format, int minutes) {
  std::string message = format;
  const std::string::size_type at = message.find("{0}");
  if (at != std::string::npos) message.replace(at, 3, std::to_string(minutes));
  return message;
}

void Exit::SetUp() {
  Init();
  Controller* app = Controller::Instance;
  if (app) app->current = screen::quit;
  // Unscaled time also counts while the game is paused. The cast below drops the fraction, so 150
  // seconds read as 2 minutes.
  const float since = engine::Time::unscaledTime() - (app ? app->sceneLoadedAt : 0.f);
  if (engine::Text* label = text)
    label->text = Message(LanguageManager::Translate(kTextKey, kEnglishText), static_cast<int>(since / 60));
  if (AdsService* ads = AdsService::Instance()) ads->ShowInterstitial();
  Active();
}

void Exit::Deactive() {
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("Close", true);
  else OnClose();
}

void Exit::OnClose() { gameObject()->SetActive(false); }

void Exit::Quit() { engine::Application::Quit(); }

}  // namespace game
