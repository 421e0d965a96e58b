/*
 * Holds a level's mode as a named field, MODE1 unless set otherwise.
 */
#include "game/round/tav_game_mode.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(TavGameMode);

void TavGameMode::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("gameMode", gameMode);
}

}  // namespace game
