#pragma once
// Builds the level catalogue once: one list per level kind, each level linked to the next.
#include <array>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world_ref.h"
#include "game/round/data.h"
#include "game/shared/level_counts.h"

namespace game {

class DataLoader : public engine::Behaviour {
  PARABOLA_COMPONENT(DataLoader, engine::Behaviour)
 public:
  static constexpr int kListCount = level_counts::kListCount;
  using Lists = std::array<std::shared_ptr<Data>, kListCount>;

  static inline engine::WorldRef<DataLoader> Instance;

  void Awake() override;

  // The cached catalogue: list m holds levels 1 to level_counts::Of(m), all of kind Normal.
  const Lists& Load();
  // A fresh catalogue of the challenge lists: a list of 27 levels is tagged TimeLimit, one of
  // 20 BottleGlass, any other count stays empty.
  static Lists LoadNew();

  Lists loadedData;

 private:
  bool built_ = false;
};

}  // namespace game
