/*
 * Polls a stopwatch in Update, so the object goes on the first frame that finds the limit
 * exceeded.
 */
#include "game/round/destroy_timer.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(DestroyTimer);

void DestroyTimer::Start() { timer.Start(); }

void DestroyTimer::Update() {
  if (timer.ElapsedMilliseconds() > kLifetimeMilliseconds) engine::Destroy(gameObject());
}

}  // namespace game
