/*
 * Collects the state of a run into one JSON value that tests can compare. Collect is the entry
 * point and joins two kinds of source: the scene, walked from the world's roots for panels, texts
 * and controls, and the controllers and services reached through their Instance. Session::Dump
 * therefore makes its world current before calling it. A missing controller or service gives an
 * empty value or "none" instead of a failure, so an empty world can be dumped too.
 */
#include "game/replay/state_dump.h"

#include <limits>

#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/prefs_dump.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/media/sound_manager.h"
#include "game/round/game_controller.h"
#include "game/screens/controller.h"
#include "game/screens/press_button.h"
#include "game/services/ads_service.h"
#include "game/services/analytics_log.h"

namespace game {

using nlohmann::json;

// Enums are written by name, so a check reads "Playing" and does not depend on the numeric value.
json StateDump::Round() {
  const GameController* round = GameController::Instance;
  if (!round) return json::object();
  return {
      {"GameState", ToString(round->GameState)},
      {"gameMode", ToString(round->gameMode)},
      {"challengeMode", ToString(round->challengeMode)},
      {"currentLevel", round->currentLevel},
      {"currentBall", round->currentBall},
      {"numberOfBall", round->numberOfBall},
      {"currentCupSuccess", round->currentCupSuccess},
      {"currentStarCollected", round->currentStarCollected},
      {"numberGlassBreak", round->numberGlassBreak},
      {"numberOfGlass", round->numberOfGlass},
      {"star", round->star},
      {"remainBall", round->remainBall},
      {"totalCoin", round->totalCoin},
      {"currentScoreEndless", round->currentScoreEndless},
  };
}

// Only direct children of a canvas are listed, not what lies deeper inside a panel. The test uses
// activeInHierarchy, so a panel that is on under a parent that is off is left out.
json StateDump::ActivePanels(const engine::World& world) {
  json paths = json::array();
  for (engine::GameObject* root : world.roots())
    for (const engine::Canvas* canvas : root->GetComponentsInChildren<engine::Canvas>())
      for (engine::Transform* panel : canvas->transform()->children())
        if (panel->gameObject()->activeInHierarchy()) paths.push_back(panel->Path());
  return paths;
}

// The path is the key, so when two active texts share a path, the one visited later is kept.
json StateDump::Texts(const engine::World& world) {
  json texts = json::object();
  for (engine::GameObject* root : world.roots())
    for (const engine::Text* text : root->GetComponentsInChildren<engine::Text>())
      if (text->isActiveAndEnabled()) texts[text->transform()->Path()] = text->text;
  return texts;
}

namespace {

// "Component.Method" of one call a button makes; a call that names no component is shown with
// the type of the target's first behaviour, the one that answers it in the usual layouts.
std::string CallName(const engine::ButtonCall& call) {
  std::string component = call.component;
  // The search stops at the first behaviour in component order. With no target, or a target
  // without behaviours, the name stays empty and the result is "." followed by the method.
  if (component.empty())
    if (const engine::GameObject* target = call.target)
      for (const auto& c : target->components())
        if (dynamic_cast<const engine::Behaviour*>(c.get())) {
          component = c->TypeName();
          break;
        }
  return component + "." + call.method;
}

// The control's rectangle on the canvas, [x, y, width, height] from the bottom-left corner.
json CanvasRect(const engine::GameObject& control) {
  const auto* rect = control.GetComponent<engine::RectTransform>();
  // An empty array tells a control without a rectangle apart from one of zero size.
  if (!rect) return json::array();
  const engine::RectTransform::Rect local = rect->rect();
  const glm::mat3 toCanvas = rect->CanvasMatrix();
  // The bounds start inside out, so the first corner replaces both. The upper one needs lowest(),
  // because min() of a float is the smallest positive value.
  glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  // All four corners are needed once a control is rotated. A square from (-1, -1) to (1, 1) turned
  // by 45 degrees about its centre has two opposite corners at x = 0, which alone would give a
  // width of 0; with the other two the width is about 2.83.
  for (const glm::vec2 corner : {local.min, local.max(), glm::vec2(local.min.x, local.max().y), glm::vec2(local.max().x, local.min.y)}) {
    // The third component of 1 makes the matrix apply its translation.
    const glm::vec2 p = glm::vec2(toCanvas * glm::vec3(corner, 1));
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

json StateDump::Controls(const engine::World& world) {
  json controls = json::array();
  for (engine::GameObject* root : world.roots())
    for (const engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
      if (!button->isActiveAndEnabled() || !button->interactable) continue;
      const engine::GameObject& control = *button->gameObject();
      json calls = json::array();
      // Calls come from two places: the button's own onClick list first, then any PressButton
      // components on the same object.
      for (const engine::ButtonCall& call : button->onClick) calls.push_back(CallName(call));
      for (const auto& c : control.components())
        if (const auto* press = dynamic_cast<const PressButton*>(c.get())) calls.push_back(std::string(press->Call()));
      controls.push_back({{"path", control.transform()->Path()}, {"calls", calls}, {"rect", CanvasRect(control)}});
    }
  return controls;
}

// Every key is set on each call, whatever is present, so a reader can index the dump without
// testing for keys first.
json StateDump::Collect(const engine::World& world) {
  json dump;
  dump["prefs"] = engine::DumpPrefs(engine::PlayerPrefs::Store());
  dump["round"] = Round();
  const Controller* app = Controller::Instance;
  dump["screen"] = app ? ToString(app->current) : "none";
  dump["timeScale"] = engine::Time::timeScale();
  dump["active"] = ActivePanels(world);
  dump["texts"] = Texts(world);
  dump["controls"] = Controls(world);
  const AdsService* ads = AdsService::Instance();
  // The log is reached through the ads service, and either may be absent.
  const AnalyticsLog* analytics = ads ? ads->analyticsLog() : nullptr;
  dump["analytics"] = analytics ? analytics->Dump() : json::array();
  const SoundManager* sounds = SoundManager::Instance;
  // The explicit json gives both branches of the conditional the same type.
  dump["sounds"] = sounds ? json(sounds->operations()) : json::array();
  return dump;
}

}  // namespace game
