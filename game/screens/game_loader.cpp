/*
 * Loads the main scene behind a filling bar and an animated label, which run as two separate
 * coroutines.
 */
#include "game/screens/game_loader.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/data/scene_manager.h"
#include "engine/platform/application.h"
#include "game/screens/cycling_label.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(GameLoader);

void GameLoader::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("text", text);
  v.Field("fillImg", fillImg);
}

void GameLoader::Start() {
  engine::Application::SetTargetFrameRate(60);
  engine::Application::SetScreenNeverSleeps(true);
  LoadScene(true);
  StartCoroutine(CyclingLabel::Run(*this, text, "loading", kTexts));
}

void GameLoader::LoadScene(bool) { StartCoroutine(Loading(kMainScene)); }

engine::Routine GameLoader::Loading(int sceneIndex) {
  co_await engine::Wait(0.2);
  async = engine::SceneManager::LoadSceneAsync(sceneIndex);
  if (!async) co_return;  // the scene list has said what is missing
  // Holds the finished load back; until line order below allows activation, the new scene cannot
  // replace this one.
  async->SetAllowSceneActivation(false);
  while (!async->isDone()) {
    engine::Image* bar = fillImg;
    // The clamp makes the bar end at exactly 1, which the comparison below relies on; sums of 0.02
    // could step past it.
    if (bar) bar->fillAmount = std::clamp(bar->fillAmount + kFillPerFrame, 0.0f, 1.0f);
    // Without a bar the load alone decides.
    if (async->progress() >= kReadyProgress && (!bar || bar->fillAmount == 1.0f)) async->SetAllowSceneActivation(true);
    co_await engine::NextFrame();
  }
}

}  // namespace game
