/*
 * Shows the smoke's object at a spot and plays its particle system in black, finding the system on
 * the same object when no reference was authored.
 */
#include "game/media/explode_fx.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ExplodeFX);

void ExplodeFX::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("ps", ps);
}

engine::ParticleSystem* ExplodeFX::System() {
  if (!ps) ps = GetComponent<engine::ParticleSystem>();
  return ps;
}

bool ExplodeFX::IsActive() {
  const engine::ParticleSystem* system = System();
  // Particles can outlive the emission, so both are asked.
  return system && (system->isPlaying() || system->particleCount() > 0);
}

void ExplodeFX::Active(glm::vec3 position) {
  gameObject()->SetActive(true);
  transform()->SetPosition(position);
  engine::ParticleSystem* system = System();
  // Without a particle system the object is still shown and moved.
  if (!system) return;
  system->startColor = engine::Color{0, 0, 0, 1};
  system->Play();
}

}  // namespace game
