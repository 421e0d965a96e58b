#pragma once
// A marker on spikes and saw blades: balls, glasses and balloons that meet an object tagged
// "Spike" break on it by their own rules, so the spike itself does nothing.
#include "engine/core/behaviour.h"

namespace game {

class Spike : public engine::Behaviour {
  PARABOLA_COMPONENT(Spike, engine::Behaviour)
};

}  // namespace game
