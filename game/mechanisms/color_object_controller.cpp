/*
 * Awake caches the sprite renderer and then applies the authored colour through ChangeColor, so
 * the palette and flags must be filled in before the object wakes.
 */
#include "game/mechanisms/color_object_controller.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ColorObjectController);

void ColorObjectController::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("listColor", listColor);
  v.Field("color", color);
  v.Field("isCircle", isCircle);
}

void ColorObjectController::Awake() {
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  ChangeColor(color);
}

void ColorObjectController::ChangeColor(ObjectColor c) {
  const auto index = static_cast<size_t>(c);
  // Converting to size_t turns a negative value into a huge index, so this rejects both ends; a
  // palette of three accepts 0 to 2.
  if (index >= listColor.size() || index >= engine::EnumNames<ObjectColor>::names.size()) return;
  if (engine::SpriteRenderer* sprite = spriteRenderer) sprite->SetColor(listColor[index]);
  if (c != ObjectColor::brown && !isCircle) gameObject()->SetTag("Ground");
}

}  // namespace game
