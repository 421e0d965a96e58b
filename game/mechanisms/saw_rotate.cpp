/*
 * Adds a fixed z turn on each update without consulting the frame time; an angle of 0 leaves the
 * transform untouched.
 */
#include "game/mechanisms/saw_rotate.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/transform.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(SawRotate);

void SawRotate::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("angle", angle);
}

void SawRotate::Update() {
  if (angle != 0) transform()->Rotate({0, 0, static_cast<float>(angle)});
}

}  // namespace game
