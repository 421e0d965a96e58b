#pragma once
// Pours a body of liquid: at start, `_numLiquid` copies of the drop template are made as its
// children at its own position; they then fall and spread under physics.
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

class LiquidGenarate : public engine::Behaviour {
  PARABOLA_COMPONENT(LiquidGenarate, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void Start() override;

  std::int32_t _numLiquid = 10;
  engine::Ref<engine::GameObject> _dropTemplate;
};

}  // namespace game
