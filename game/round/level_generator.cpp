/*
 * Turns a mode and a level number into a template path, loads that template and places a copy
 * under the generator's own object as the current level. SetUp and CreateLevel both queue the
 * previous instance for destruction, remember the listener and hand the new map to the round
 * controller. SetUp also prepares the map for play and registers the generator as its listener, so
 * a finished level reports here and OnFinished passes the stars on.
 */
#include "game/round/level_generator.h"

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/resources.h"
#include "game/round/game_controller.h"
#include "game/round/level_map.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(LevelGenerator);

void LevelGenerator::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("totalLevelChallengeMode", totalLevelChallengeMode);
}

void LevelGenerator::Awake() { Instance = this; }

void LevelGenerator::Init() { isInit = true; }

std::string LevelGenerator::TemplatePath(GameModeNew gameMode, int levelNumber) {
  return std::string(ToString(gameMode)) + "/Level " + std::to_string(levelNumber);
}

bool LevelGenerator::HasLevel(GameModeNew gameMode, int levelNumber) {
  const engine::GameObject* original = engine::Resources::Load(TemplatePath(gameMode, levelNumber));
  return original && original->GetComponent<LevelMap>();
}

LevelMap* LevelGenerator::MakeInstance(GameModeNew gameMode, int levelNumber, const std::string& name) {
  const std::string path = TemplatePath(gameMode, levelNumber);
  engine::GameObject* original = engine::Resources::Load(path);
  if (!original) return nullptr;  // the loader has said what is wrong with the file
  if (!original->GetComponent<LevelMap>()) {
    engine::LogError("level " + path + ": the root object has no LevelMap");
    return nullptr;
  }
  engine::GameObject* copy = gameObject()->world()->Instantiate(original, transform());
  // The name goes on the copy, so the loaded template keeps its own.
  copy->SetName(name);
  return copy->GetComponent<LevelMap>();
}

void LevelGenerator::SetUp(IOnLevelFinished* listener, const LevelData& levelData) {
  isInit = true;
  Clean();
  this->listener = listener;
  LevelMap* map = MakeInstance(levelData.gameMode, levelData.level, "Level " + std::to_string(levelData.level));
  selectedLevelMap = map;
  if (!map) return;
  // While this call runs, the round's levelMap has not been pointed at the new map yet.
  map->SetUp(levelData, this);
  if (GameController* round = GameController::Instance) round->levelMap = selectedLevelMap;
}

void LevelGenerator::CreateLevel(IOnLevelFinished* listener, GameModeNew gameMode, int level) {
  isInit = true;
  Clean();
  this->listener = listener;
  // Templates are numbered from 1 but the index counts from 0: index 6 loads "Normal/Level 7" and
  // the instance is named "Level 6".
  selectedLevelMap = MakeInstance(gameMode, level + 1, "Level " + std::to_string(level));
  if (!selectedLevelMap) return;
  if (GameController* round = GameController::Instance) round->levelMap = selectedLevelMap;
}

void LevelGenerator::Clean() {
  // The reference is not cleared here; SetUp and CreateLevel overwrite it right afterwards.
  if (LevelMap* map = selectedLevelMap) engine::Destroy(map->gameObject());
}

void LevelGenerator::OnFinished(LevelMap* levelMap, int totalStar, bool) {
  if (listener) listener->OnFinished(levelMap, totalStar, false);
}

}  // namespace game
