#pragma once
// Pours a body of liquid: at start, `_numLiquid` copies of the drop template are made as its
// children, laid out evenly over a `_width` × `_height` area centred on it (drops made on one
// spot would sit inside each other with nothing to push them apart); they then fall and spread
// under physics.
#include <cstdint>

#include <glm/vec2.hpp>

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

  // Where drop `index` of `count` starts, in the generator's local space.
  static glm::vec2 DropPosition(int index, int count, float width, float height);

  std::int32_t _numLiquid = 10;
  float _width = 1, _height = 1;
  engine::Ref<engine::GameObject> _dropTemplate;
};

}  // namespace game
