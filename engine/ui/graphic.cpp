/*
 * Visits the saved colour and raycast flag and mixes the drawn colour; the tint is left out of
 * Visit.
 */
#include "engine/ui/graphic.h"

#include "engine/core/field_visitor.h"

namespace engine {

void Graphic::Visit(FieldVisitor& v) {
  Behaviour::Visit(v);
  v.Field("color", colour);
  v.Field("raycastTarget", raycastTarget);
}

Color Graphic::DrawColor() const {
  return {colour.r * tint_.r, colour.g * tint_.g, colour.b * tint_.b, colour.a * tint_.a};
}

}  // namespace engine
