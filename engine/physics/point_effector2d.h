#pragma once
// Pushes every dynamic body that touches a collider of its object marked `usedByEffector`
// (usually a trigger) away from that collider's centre with `forceMagnitude` each step; a
// negative magnitude pulls. The force can fall off with distance (× distanceScale).
#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/field_visitor.h"

namespace engine {

class PhysicsScene;

enum class EffectorForceMode2D { Constant, InverseLinear, InverseSquared };

template <>
struct EnumNames<EffectorForceMode2D> {
  static constexpr std::array<const char*, 3> names{"Constant", "InverseLinear", "InverseSquared"};
};

class PointEffector2D final : public Behaviour {
  PARABOLA_COMPONENT(PointEffector2D, Behaviour)

  ~PointEffector2D() override;
  void Visit(FieldVisitor& v) override;

  float forceMagnitude() const { return forceMagnitude_; }
  void SetForceMagnitude(float value) { forceMagnitude_ = value; }
  EffectorForceMode2D forceMode() const { return forceMode_; }
  void SetForceMode(EffectorForceMode2D mode) { forceMode_ = mode; }
  float distanceScale() const { return distanceScale_; }
  void SetDistanceScale(float value) { distanceScale_ = value; }

  // The force on a body whose centre of mass is `offset` away from the source.
  glm::vec2 ForceAt(glm::vec2 offset) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float forceMagnitude_ = 0;
  EffectorForceMode2D forceMode_ = EffectorForceMode2D::Constant;
  float distanceScale_ = 1;
  PhysicsScene* physics_ = nullptr;
};

}  // namespace engine
