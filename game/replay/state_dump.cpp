#include "game/replay/state_dump.h"

#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/prefs_dump.h"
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

json StateDump::Collect(const engine::World&) {
  json dump;
  dump["prefs"] = engine::DumpPrefs(engine::PlayerPrefs::Store());
  dump["round"] = Round();
  const Controller* app = Controller::Instance;
  dump["screen"] = app ? ToString(app->current) : "none";
  dump["timeScale"] = engine::Time::timeScale();
  const AdsService* ads = AdsService::Instance();
  const AnalyticsLog* analytics = ads ? ads->analyticsLog() : nullptr;
  dump["analytics"] = analytics ? analytics->Dump() : json::array();
  const SoundManager* sounds = SoundManager::Instance;
  dump["sounds"] = sounds ? json(sounds->operations()) : json::array();
  return dump;
}

}  // namespace game
