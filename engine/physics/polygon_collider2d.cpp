/*
 * Turns an outline into convex shapes for the physics engine. The split is cached and redone when
 * the points differ from those last split.
 */
#include "engine/physics/polygon_collider2d.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"

namespace engine {

PARABOLA_REGISTER_COMPONENT(PolygonCollider2D)

void PolygonCollider2D::Visit(FieldVisitor& v) {
  Base::Visit(v);
  v.Field("points", points_);
}

void PolygonCollider2D::SetPoints(std::vector<glm::vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

const geometry::ConvexDecomposition& PolygonCollider2D::Decomposition() const {
  // The flag covers the first call with no points, when both lists are empty and compare equal.
  if (!decomposed_ || decomposedPoints_ != points_) {
    decomposition_ = geometry::DecomposeConvex(points_);
    decomposedPoints_ = points_;
    decomposed_ = true;
  }
  return decomposition_;
}

// Returns an empty string on success, otherwise the reason, with nothing added to `out`.
std::string PolygonCollider2D::BuildShapes(std::vector<Shape>& out) const {
  const geometry::ConvexDecomposition& split = Decomposition();
  if (split.error != geometry::OutlineError::None)
    return "outline of " + std::to_string(points_.size()) + " points: " + std::string(geometry::Describe(split.error));
  if (split.pieces.empty()) return "outline is too thin to collide";
  for (const auto& piece : split.pieces) {
    Shape shape;
    shape.points.reserve(piece.size());
    // The offset is applied after the split, so changing it leaves the cache valid.
    for (glm::vec2 p : piece) shape.points.push_back(p + offset());
    out.push_back(std::move(shape));
  }
  return {};
}

}  // namespace engine
