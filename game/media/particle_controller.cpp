/*
 * Plays two particle effects on request, one moved to a star first and one where it stands. Awake
 * publishes the component through `Instance`; an effect left unset makes its call do nothing.
 */
#include "game/media/particle_controller.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/transform.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ParticleController);

void ParticleController::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("coinParticle", coinParticle);
  v.Field("starParticle", starParticle);
}

void ParticleController::Awake() { Instance = this; }

void ParticleController::ActiveStarParticle(const engine::Transform& star) {
  engine::ParticleSystem* sparkle = starParticle;
  if (!sparkle) return;
  engine::Transform* at = sparkle->transform();
  // Moved before Play, so the sparkle starts at this star and not at the last one.
  at->SetPosition({star.position().x, star.position().y, at->position().z});
  sparkle->Play();
}

void ParticleController::ActiveCoinParticle() {
  if (engine::ParticleSystem* sparkle = coinParticle) sparkle->Play();
}

}  // namespace game
