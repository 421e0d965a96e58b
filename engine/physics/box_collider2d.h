#pragma once
// A rectangle of `size` centred on `offset`, in the object's local space.
#include "engine/physics/collider2d.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
  PARABOLA_COMPONENT(BoxCollider2D, Collider2D)

  void Visit(FieldVisitor& v) override;
  glm::vec2 size() const { return size_; }
  void SetSize(glm::vec2 value);
  std::string BuildShapes(std::vector<Shape>& out) const override;

 private:
  glm::vec2 size_{1, 1};
};

}  // namespace engine
