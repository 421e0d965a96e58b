/*
 * Starts the parts of a blast together, after the base class has moved and shown the object. Each
 * part is optional, and one part alone decides whether the blast counts as playing.
 */
#include "game/media/explosion.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(Explosion);

namespace {
void PlayIfThere(engine::ParticleSystem* system) {
  if (system) system->Play();
}
}  // namespace

void Explosion::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("Main", Main);
  v.Field("Ring", Ring);
  v.Field("Sparks", Sparks);
  v.Field("Flash", Flash);
  v.Field("Debris", Debris);
}

void Explosion::Active(glm::vec3 position) {
  EffectAbstract::Active(position);
  Play();
}

void Explosion::Play() {
  PlayIfThere(Main);
  for (engine::ParticleSystem* ring : Ring) PlayIfThere(ring);
  if (SparkParticles* sparks = Sparks) sparks->Play();
  PlayIfThere(Flash);
  for (engine::ParticleSystem* piece : Debris) PlayIfThere(piece);
}

bool Explosion::IsActive() {
  // When there is a fireball its answer is final, even if rings or debris play on.
  if (const engine::ParticleSystem* fireball = Main) return fireball->isPlaying();
  if (Ring.empty()) return false;
  // The list is not empty here, but its first entry may be, which counts as not playing.
  const engine::ParticleSystem* ring = Ring.front();
  return ring && ring->isPlaying();
}

}  // namespace game
