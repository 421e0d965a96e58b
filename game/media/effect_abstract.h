#pragma once
// Base of the effects the effect controller plays at a spot: Active(pos) moves the effect there
// and shows it; IsActive() says whether it is still playing.
#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"

namespace game {

class EffectAbstract : public engine::Behaviour {
  PARABOLA_COMPONENT(EffectAbstract, engine::Behaviour)
 public:
  virtual void Active(glm::vec3 position);
  // Playing means shown, unless the effect knows better.
  virtual bool IsActive();
};

}  // namespace game
