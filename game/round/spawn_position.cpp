/*
 * Exposes the point's index and its taken flag as named fields; other code sets and reads them.
 */
#include "game/round/spawn_position.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(SpawnPosition);

void SpawnPosition::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("Index", Index);
  v.Field("isCanSpawn", isCanSpawn);
}

}  // namespace game
