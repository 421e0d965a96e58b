/*
 * Adds the same z rotation at every Update without scaling by frame time: an angle of 3 makes 180
 * degrees a second at 60 frames.
 */
#include "game/round/circle_tut_anim.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(CircleTutAnim);

void CircleTutAnim::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("angle", angle);
}

void CircleTutAnim::Update() { transform()->Rotate({0, 0, static_cast<float>(angle)}); }

}  // namespace game
