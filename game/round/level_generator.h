#pragma once
// Loads level templates and makes the level instance the round plays, under its own object.
#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world_ref.h"
#include "game/round/i_on_level_finished.h"
#include "game/round/level_data.h"
#include "game/round/level_map.h"

namespace game {

class LevelGenerator : public engine::Behaviour, public IOnLevelFinished {
  PARABOLA_COMPONENT(LevelGenerator, engine::Behaviour)
 public:
  static inline engine::WorldRef<LevelGenerator> Instance;

  void Visit(engine::FieldVisitor& v) override;
  void Awake() override;

  void Init();
  // Makes the playable instance of `levelData` and sets it up for the round.
  void SetUp(IOnLevelFinished* listener, const LevelData& levelData);
  // Makes an instance of level index `level` (0-based) of `gameMode` without setting it up, so
  // its authored numbers can be read before the round starts.
  // Whether the template of level `levelNumber` of a list is there and loads.
  static bool HasLevel(GameModeNew gameMode, int levelNumber);
  void CreateLevel(IOnLevelFinished* listener, GameModeNew gameMode, int level);
  // Destroys the current instance (at the end of the frame).
  void Clean();
  void OnFinished(LevelMap* levelMap, int totalStar, bool isSkipped) override;

  // "Normal/Level 7": where the template of a level lives.
  static std::string TemplatePath(GameModeNew gameMode, int levelNumber);

  engine::Ref<LevelMap> selectedLevelMap;
  IOnLevelFinished* listener = nullptr;
  // Playable levels of the time-limit, bottle and hardest-puzzle challenges, by ChallengeMode.
  static constexpr std::array<int, 3> kDefaultChallengeLevels{27, 20, 1};
  std::array<int, 3> totalLevelChallengeMode = kDefaultChallengeLevels;
  bool isGetLevel = false;
  bool isInit = false;

 private:
  // Copies the template under this object with the given name; null when it cannot be loaded.
  LevelMap* MakeInstance(GameModeNew gameMode, int levelNumber, const std::string& name);
};

}  // namespace game
