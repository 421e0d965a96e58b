#pragma once
// On a physical part of a stickman scene (or a wooden stick): a knock sounds when the part is
// hit while it moves faster than `minBreak`.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody2d.h"

namespace game {

class StickController : public engine::Behaviour {
  PARABOLA_COMPONENT(StickController, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void Start() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;

  engine::Ref<engine::Rigidbody2D> _rigid;
  float lastContactSpeed = 0;  // the part's speed at its last contact
  float minBreak = 1;
};

}  // namespace game
