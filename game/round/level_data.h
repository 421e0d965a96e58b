#pragma once
// One level of a list: which list, its 1-based number and the following level of that list.
#include "game/shared/modes.h"

namespace game {

class LevelData {
 public:
  explicit LevelData(int levelNumber) : level(levelNumber) {}

  GameModeNew gameMode = GameModeNew::Normal;
  int level = 0;
  LevelData* next = nullptr;  // owned by the same Data list; null for the last level

  // Levels are the same when their numbers are; the list is not compared.
  bool Equals(const LevelData& other) const { return level == other.level; }
};

}  // namespace game
