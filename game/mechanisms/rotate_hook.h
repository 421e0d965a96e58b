#pragma once
// Turns a hook's picture with the swing of its hinge: each frame it rotates by `cos` times the
// joint's current speed (in degrees a second, applied as degrees per frame).
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/hinge_joint2d.h"

namespace game {

class RotateHook : public engine::Behaviour {
  PARABOLA_COMPONENT(RotateHook, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  engine::Ref<engine::HingeJoint2D> hingeJoint2D;
  float rotateSpeed = 0;
  float cos = 0;
};

}  // namespace game
