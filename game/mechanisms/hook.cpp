/*
 * Start collects the object's hinge joints, and the trigger callback hangs a matching body from
 * the first of them. The joint's connected body is itself the record of what is held, which
 * Holding reads back. `check` ends the catching once a block has entered.
 */
#include "game/mechanisms/hook.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(Hook);

void Hook::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("hingeJoint2D", hingeJoint2D);
  v.Field("check", check);
}

void Hook::Start() {
  // Replaces whatever list was loaded, so the entries are this object's own joints.
  hingeJoint2D.clear();
  for (engine::HingeJoint2D* joint : gameObject()->GetComponents<engine::HingeJoint2D>()) hingeJoint2D.emplace_back(joint);
}

engine::Rigidbody2D* Hook::Holding() const {
  engine::HingeJoint2D* joint = hingeJoint2D.empty() ? nullptr : hingeJoint2D.front().get();
  return joint ? joint->connectedBody() : nullptr;
}

void Hook::OnTriggerEnter2D(engine::Collider2D& other) {
  if (check) return;
  const bool block = other.gameObject()->CompareTag("Block");
  if (!block && !other.gameObject()->CompareTag("Stick")) return;
  engine::HingeJoint2D* joint = hingeJoint2D.empty() ? nullptr : hingeJoint2D.front().get();
  engine::Rigidbody2D* body = other.attachedRigidbody();
  // Connecting a new body overwrites the previous one, which is how a held stick is released.
  if (joint && body) joint->SetConnectedBody(body);
  if (block) check = true;
}

}  // namespace game
