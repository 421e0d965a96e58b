#pragma once
// Where a pool's copies come from and go: made inactive under the pool, so that they wake only
// when used, and handed out again once inactive. Both pools keep their copies this way.
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace game {

struct PoolSource {
  const engine::GameObject* original;  // the template; may be unset in broken data
  engine::Transform* parent;
  std::string_view poolName;           // for the error when the template is unset

  // An inactive copy of the template under the pool; null (with an error) without a template.
  engine::GameObject* MakeCopy() const;
  // Appends `count` inactive copies.
  void Fill(std::vector<engine::Ref<engine::GameObject>>& copies, int count) const;
  // A copy that was destroyed is replaced in place and handed out; else the first inactive copy;
  // else, when the pool may grow, a new copy appended to the list. Null when none is free.
  engine::GameObject* TakeFreeCopy(std::vector<engine::Ref<engine::GameObject>>& copies, bool mayGrow) const;
};

}  // namespace game
