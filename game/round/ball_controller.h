#pragma once
// A ball the player does not throw (it rolls, hangs or waits in a level): it shows a guide line
// when asked, dies on spikes and makes a sound by what it hits.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/line_renderer.h"

namespace game {

class BallController : public engine::Behaviour {
  PARABOLA_COMPONENT(BallController, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Start() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;

  // The guide line on and off (bound to controls in levels).
  void Active();
  void Deactive();

  engine::Ref<engine::Rigidbody2D> rigid;
  engine::Ref<engine::LineRenderer> line;
};

}  // namespace game
