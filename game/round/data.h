#pragma once
// A level list in level order. Owns its levels; each one's `next` points at the following one.
#include <memory>
#include <vector>

#include "game/round/level_data.h"

namespace game {

class Data {
 public:
  // Links the current last level to `levelData`, then appends it.
  void Add(std::unique_ptr<LevelData> levelData);
  int Count() const { return static_cast<int>(data.size()); }
  // The level numbered `level` (1-based); numbers past the end give the last level.
  LevelData* Get(int level) const;

  std::vector<std::unique_ptr<LevelData>> data;
};

}  // namespace game
