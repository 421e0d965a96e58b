/*
 * Copies the hinge's motion to the transform on each update, using the joint on its own object
 * when none was assigned.
 */
#include "game/mechanisms/rotate_hook.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/transform.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(RotateHook);

void RotateHook::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("hingeJoint2D", hingeJoint2D);
  v.Field("rotateSpeed", rotateSpeed);
  v.Field("cos", cos);
}

void RotateHook::Start() {
  if (!hingeJoint2D) hingeJoint2D = GetComponent<engine::HingeJoint2D>();
}

void RotateHook::Update() {
  engine::HingeJoint2D* joint = hingeJoint2D;
  if (!joint) return;
  // Overwritten on each update: with cos at 0.1 and a joint speed of 50, the turn is 5 degrees.
  rotateSpeed = cos * joint->jointSpeed();
  transform()->Rotate({0, 0, rotateSpeed});
}

}  // namespace game
