#pragma once
// The blast of a TNT crate: a fireball, shock rings, sparks, a flash and debris, each an
// authored particle system that may be left out.
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "game/media/effect_abstract.h"
#include "game/media/spark_particles.h"

namespace game {

class Explosion : public EffectAbstract {
  PARABOLA_COMPONENT(Explosion, EffectAbstract)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void Active(glm::vec3 position) override;
  // Playing while the fireball plays, or without one, while the first ring does.
  bool IsActive() override;

  void Play();

  engine::Ref<engine::ParticleSystem> Main;
  std::vector<engine::Ref<engine::ParticleSystem>> Ring;
  engine::Ref<SparkParticles> Sparks;
  engine::Ref<engine::ParticleSystem> Flash;
  std::vector<engine::Ref<engine::ParticleSystem>> Debris;
};

}  // namespace game
