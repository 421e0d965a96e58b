#pragma once
// Any simple outline (either winding, concave allowed), shifted by `offset`. Concave outlines
// are split into convex pieces of at most 8 points by the geometry module.
#include "engine/geometry/polygon_geometry.h"
#include "engine/physics/collider2d.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
  PARABOLA_COMPONENT(PolygonCollider2D, Collider2D)

  void Visit(FieldVisitor& v) override;
  const std::vector<glm::vec2>& points() const { return points_; }
  void SetPoints(std::vector<glm::vec2> points);
  std::string BuildShapes(std::vector<Shape>& out) const override;

 private:
  const geometry::ConvexDecomposition& Decomposition() const;

  std::vector<glm::vec2> points_;
  // The split of `points_` as last computed (fields may be written directly by loaders).
  mutable std::vector<glm::vec2> decomposedPoints_;
  mutable geometry::ConvexDecomposition decomposition_;
  mutable bool decomposed_ = false;
};

}  // namespace engine
