/*
 * Builds linked level lists whose lengths come from level_counts. Load fills the member lists once
 * and returns them from then on, while LoadNew is static and allocates a new set for each caller.
 */
#include "game/round/data_loader.h"

#include "engine/core/component_registry.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(DataLoader);

namespace {
std::shared_ptr<Data> BuildList(int count, GameModeNew tag) {
  auto list = std::make_shared<Data>();
  for (int level = 1; level <= count; ++level) {
    auto data = std::make_unique<LevelData>(level);
    data->gameMode = tag;
    list->Add(std::move(data));
  }
  return list;
}
}  // namespace

void DataLoader::Awake() {
  Instance = this;
  Load();
}

const DataLoader::Lists& DataLoader::Load() {
  // A Load made before Awake is kept, so level pointers taken from it stay valid when Awake calls
  // Load again.
  if (built_) return loadedData;
  for (int m = 0; m < kListCount; ++m)
    loadedData[static_cast<size_t>(m)] = BuildList(level_counts::Of(m), GameModeNew::Normal);
  built_ = true;
  return loadedData;
}

DataLoader::Lists DataLoader::LoadNew() {
  Lists lists;
  for (int m = 0; m < kListCount; ++m) {
    const int n = level_counts::Of(m);
    // The length alone picks the tag, so changing a list's count can also change its kind or leave
    // it empty.
    if (n == 27)
      lists[static_cast<size_t>(m)] = BuildList(n, GameModeNew::TimeLimit);
    else if (n == 20)
      lists[static_cast<size_t>(m)] = BuildList(n, GameModeNew::BottleGlass);
    else
      lists[static_cast<size_t>(m)] = std::make_shared<Data>();
  }
  return lists;
}

}  // namespace game
