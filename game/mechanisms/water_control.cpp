/*
 * Checks the object's height in every update and deactivates it below the limit, using the
 * transform cached at start.
 */
#include "game/mechanisms/water_control.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(WaterControl);

void WaterControl::Start() { tf = transform(); }

void WaterControl::Update() {
  const engine::Transform* own = tf;
  if (own && own->position().y < kLowestY) gameObject()->SetActive(false);
}

}  // namespace game
