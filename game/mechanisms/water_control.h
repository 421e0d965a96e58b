#pragma once
// Switches its object off once it has fallen below the scene (y < -10): a drop or a prop that
// dropped through a gap stops costing physics and drawing.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace game {

class WaterControl : public engine::Behaviour {
  PARABOLA_COMPONENT(WaterControl, engine::Behaviour)
 public:
  static constexpr float kLowestY = -10;

  void Start() override;
  void Update() override;

  engine::Ref<engine::Transform> tf;
};

}  // namespace game
