#pragma once
// Told when a level map reports a finished level (stars earned, skipped or not).

namespace game {

class LevelMap;

class IOnLevelFinished {
 public:
  virtual ~IOnLevelFinished() = default;
  virtual void OnFinished(LevelMap* levelMap, int totalStar, bool isSkipped) = 0;
};

}  // namespace game
