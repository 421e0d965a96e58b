/*
 * Weighs whatever enters the water by its kinetic energy and, above the limit, plays the sound and
 * places the splash. The two are independent: without a surface point or an effect controller the
 * sound still plays.
 */
#include "game/mechanisms/water_zone.h"

#include <glm/geometric.hpp>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/media/effect_controller.h"
#include "game/media/sound_manager.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(WaterZone);

void WaterZone::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("pos", pos);
}

float WaterZone::GetForce(const engine::GameObject& object) {
  // Starts at the object itself and climbs, so a collider on a child is weighed by the body that
  // moves it.
  for (const engine::Transform* at = object.transform(); at; at = at->parent())
    if (const auto* body = at->gameObject()->GetComponent<engine::Rigidbody2D>()) {
      const glm::vec2 velocity = body->velocity();
      return 0.5f * body->mass() * glm::dot(velocity, velocity);
    }
  return 0;
}

void WaterZone::OnTriggerEnter2D(engine::Collider2D& other) {
  // Exactly 1 J stays quiet: mass 2 at speed 1 gives 0.5 × 2 × 1 = 1.
  if (GetForce(*other.gameObject()) <= kSplashEnergy) return;
  if (SoundManager* sounds = SoundManager::Instance) sounds->WaterDrop();
  const engine::Transform* surface = pos;
  EffectController* effects = EffectController::Instance;
  if (surface && effects) effects->WaterSplash(*other.transform(), surface->position());
}

}  // namespace game
