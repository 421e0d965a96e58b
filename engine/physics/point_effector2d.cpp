/*
 * Turns an offset from a source into a push, and keeps the effector registered with its world's
 * PhysicsScene while enabled. OnDisable clears the scene pointer, so the destructor unregisters
 * only an effector that is still registered.
 */
#include "engine/physics/point_effector2d.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_scene.h"

namespace engine {

PARABOLA_REGISTER_COMPONENT(PointEffector2D)

PointEffector2D::~PointEffector2D() {
  if (physics_) physics_->Unregister(*this);
}

void PointEffector2D::Visit(FieldVisitor& v) {
  Base::Visit(v);
  v.Field("forceMagnitude", forceMagnitude_);
  v.Field("forceMode", forceMode_);
  v.Field("distanceScale", distanceScale_);
}

void PointEffector2D::OnEnable() {
  physics_ = &PhysicsScene::Of(*gameObject()->world());
  physics_->Register(*this);
}

void PointEffector2D::OnDisable() {
  if (physics_) physics_->Unregister(*this);
  physics_ = nullptr;
}

glm::vec2 PointEffector2D::ForceAt(glm::vec2 offset) const {
  const float length = glm::length(offset);
  // Written as a negation so that a NaN length also gives no force.
  if (!(length > 1e-6f)) return {0, 0};  // at the centre there is no direction to push
  // The lower limit keeps the inverse modes finite, even with a scale of 0: a magnitude of 8
  // yields at most 8000 in InverseLinear.
  const float distance = std::max(length * distanceScale_, 1e-3f);
  float magnitude = forceMagnitude_;
  if (forceMode_ == EffectorForceMode2D::InverseLinear) magnitude /= distance;
  if (forceMode_ == EffectorForceMode2D::InverseSquared) magnitude /= distance * distance;
  return offset / length * magnitude;
}

}  // namespace engine
