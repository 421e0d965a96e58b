/*
 * Appends levels to an owning, linked list and finds them by clamped number.
 */
#include "game/round/data.h"

#include <algorithm>

namespace game {

void Data::Add(std::unique_ptr<LevelData> levelData) {
  // Must precede the push, which empties levelData and changes back().
  if (!data.empty()) data.back()->next = levelData.get();
  data.push_back(std::move(levelData));
}

LevelData* Data::Get(int level) const {
  if (data.empty()) return nullptr;
  const int index = std::clamp(level, 1, Count()) - 1;
  return data[static_cast<size_t>(index)].get();
}

}  // namespace game
