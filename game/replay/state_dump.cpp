#include "game/replay/state_dump.h"

#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/prefs_dump.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/media/sound_manager.h"
#include "game/round/game_controller.h"
#include "game/screens/controller.h"
#include "game/services/ads_service.h"
#include "game/services/analytics_log.h"

namespace game {

using nlohmann::json;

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

json StateDump::ActivePanels(const engine::World& world) {
  json paths = json::array();
  for (engine::GameObject* root : world.roots())
    for (const engine::Canvas* canvas : root->GetComponentsInChildren<engine::Canvas>())
      for (engine::Transform* panel : canvas->transform()->children())
        if (panel->gameObject()->activeInHierarchy()) paths.push_back(panel->Path());
  return paths;
}

json StateDump::Texts(const engine::World& world) {
  json texts = json::object();
  for (engine::GameObject* root : world.roots())
    for (const engine::Text* text : root->GetComponentsInChildren<engine::Text>())
      if (text->isActiveAndEnabled()) texts[text->transform()->Path()] = text->text;
  return texts;
}

json StateDump::Collect(const engine::World& world) {
  json dump;
  dump["prefs"] = engine::DumpPrefs(engine::PlayerPrefs::Store());
  dump["round"] = Round();
  const Controller* app = Controller::Instance;
  dump["screen"] = app ? ToString(app->current) : "none";
  dump["timeScale"] = engine::Time::timeScale();
  dump["active"] = ActivePanels(world);
  dump["texts"] = Texts(world);
  const AdsService* ads = AdsService::Instance();
  const AnalyticsLog* analytics = ads ? ads->analyticsLog() : nullptr;
  dump["analytics"] = analytics ? analytics->Dump() : json::array();
  const SoundManager* sounds = SoundManager::Instance;
  dump["sounds"] = sounds ? json(sounds->operations()) : json::array();
  return dump;
}

}  // namespace game
