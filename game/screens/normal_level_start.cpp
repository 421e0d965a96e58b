/*
 * Checks that a normal level can be played, then builds it and starts the round. Start makes its
 * checks before it changes the round, so a false result leaves the round as it was.
 */
#include "game/screens/normal_level_start.h"

#include "engine/core/time.h"
#include "game/round/data_loader.h"
#include "game/round/game_controller.h"
#include "game/round/level_generator.h"
#include "game/screens/controller.h"

namespace game {

bool NormalLevelStart::CanStart(int level) { return LevelGenerator::HasLevel(GameModeNew::Normal, level); }

std::string NormalLevelStart::TemplateOf(int level) { return LevelGenerator::TemplatePath(GameModeNew::Normal, level); }

bool NormalLevelStart::Start(int level) {
  Controller* app = Controller::Instance;
  GameController* round = GameController::Instance;
  DataLoader* catalogue = DataLoader::Instance;
  LevelGenerator* generator = round ? round->levelHolder.get() : nullptr;
  if (!app || !round || !catalogue || !generator) return false;
  const auto& normal = catalogue->Load()[0];
  const LevelData* entry = normal ? normal->Get(level) : nullptr;
  // The entry must carry the requested number too, so a list whose entry does not match is
  // refused.
  if (!entry || entry->level != level || !CanStart(level)) return false;
  const LevelData levelData = *entry;
  round->currentLevel = level;
  // CreateLevel counts from zero while currentLevel counts from one: level 37 is passed as 36.
  generator->CreateLevel(round, GameModeNew::Normal, level - 1);
  if (LevelMap* map = round->levelMap) {
    round->numberOfBall = map->numberOfBall;
    round->numberOfGlass = map->numberOfGlass;
  }
  round->ResetGame();
  app->ActiveGame(levelData);
  return true;
}

}  // namespace game
