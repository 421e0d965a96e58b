#pragma once
// The sparkles of the win screen's stars and of coins landing on the coin counter.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world_ref.h"
#include "engine/render/particle_system.h"

namespace game {

class ParticleController : public engine::Behaviour {
  PARABOLA_COMPONENT(ParticleController, engine::Behaviour)
 public:
  static inline engine::WorldRef<ParticleController> Instance;

  void Visit(engine::FieldVisitor& v) override;
  void Awake() override;

  // Sparkles at the star's x and y; the effect keeps its own depth.
  void ActiveStarParticle(const engine::Transform& star);
  // Sparkles where the coin effect is authored.
  void ActiveCoinParticle();

  engine::Ref<engine::ParticleSystem> coinParticle;
  engine::Ref<engine::ParticleSystem> starParticle;
};

}  // namespace game
