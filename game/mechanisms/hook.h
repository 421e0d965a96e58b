#pragma once
// A hook that catches what swings or falls into it: the first "Block" or "Stick" to enter its
// trigger is hung from its hinge joint. A caught block stays for good; a caught stick is let go
// for the next stick or block that enters.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/hinge_joint2d.h"

namespace game {

class Hook : public engine::Behaviour {
  PARABOLA_COMPONENT(Hook, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  // What the hook holds now (null: nothing yet).
  engine::Rigidbody2D* Holding() const;

  std::vector<engine::Ref<engine::HingeJoint2D>> hingeJoint2D;
  bool check = false;
};

}  // namespace game
