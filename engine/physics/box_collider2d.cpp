/*
 * Describes a rectangle as one four-cornered outline in local space, built from its size and the
 * inherited offset, and announces size changes through ShapeChanged.
 */
#include "engine/physics/box_collider2d.h"

#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"

namespace engine {

PARABOLA_REGISTER_COMPONENT(BoxCollider2D)

void BoxCollider2D::Visit(FieldVisitor& v) {
  Base::Visit(v);
  v.Field("size", size_);
}

void BoxCollider2D::SetSize(glm::vec2 value) {
  size_ = value;
  ShapeChanged();
}

std::string BoxCollider2D::BuildShapes(std::vector<Shape>& out) const {
  if (!(std::isfinite(size_.x) && std::isfinite(size_.y) && size_.x > 0 && size_.y > 0))
    return "size (" + std::to_string(size_.x) + ", " + std::to_string(size_.y) + ") must be positive";
  const glm::vec2 h = size_ * 0.5f;
  const glm::vec2 c = offset();
  // Corners run counter-clockwise from the lower left: size (2, 1) at offset (1, 0) gives (0,
  // -0.5), (2, -0.5), (2, 0.5), (0, 0.5).
  out.push_back({c, 0, {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}}});
  return {};
}

}  // namespace engine
