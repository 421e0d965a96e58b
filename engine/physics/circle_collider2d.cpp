/*
 * Describes a circle by its radius and the inherited offset, and announces radius changes through
 * ShapeChanged.
 */
#include "engine/physics/circle_collider2d.h"

#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"

namespace engine {

PARABOLA_REGISTER_COMPONENT(CircleCollider2D)

void CircleCollider2D::Visit(FieldVisitor& v) {
  Base::Visit(v);
  v.Field("radius", radius_);
}

void CircleCollider2D::SetRadius(float value) {
  radius_ = value;
  ShapeChanged();
}

std::string CircleCollider2D::BuildShapes(std::vector<Shape>& out) const {
  if (!(std::isfinite(radius_) && radius_ > 0)) return "radius " + std::to_string(radius_) + " must be positive";
  // The empty point list is what marks the piece as a circle.
  out.push_back({offset(), radius_, {}});
  return {};
}

}  // namespace engine
