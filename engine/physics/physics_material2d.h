#pragma once
// Surface properties of a collider. Touching colliders mix them as the physics library does:
// friction is the geometric mean of both, bounciness the larger of the two.
#include "engine/core/field_visitor.h"

namespace engine {

struct PhysicsMaterial2D {
  float friction = 0.4f;   // 0 slides like ice
  float bounciness = 0.f;  // 0 does not bounce, 1 bounces back at full speed

  void Visit(FieldVisitor& v) {
    v.Field("friction", friction);
    v.Field("bounciness", bounciness);
  }
  bool operator==(const PhysicsMaterial2D&) const = default;
};

}  // namespace engine
