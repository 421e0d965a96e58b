/*
 * Registers the marker component, which adds no fields or callbacks.
 */
#include "game/mechanisms/spike.h"

#include "engine/core/component_registry.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(Spike);

}  // namespace game
