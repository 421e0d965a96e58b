#pragma once
// A circle of `radius` around `offset`, in the object's local space. A non-uniform scale
// stretches the radius by the larger of the two scale factors.
#include "engine/physics/collider2d.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
  PARABOLA_COMPONENT(CircleCollider2D, Collider2D)

  void Visit(FieldVisitor& v) override;
  float radius() const { return radius_; }
  void SetRadius(float value);
  std::string BuildShapes(std::vector<Shape>& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
