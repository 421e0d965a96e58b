#pragma once
// The dark smoke of a TNT blast: one particle system, tinted black each time it plays.
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "game/media/effect_abstract.h"

namespace game {

class ExplodeFX : public EffectAbstract {
  PARABOLA_COMPONENT(ExplodeFX, EffectAbstract)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void Active(glm::vec3 position) override;
  // True while the smoke is still emitting or drifting.
  bool IsActive() override;

  engine::Ref<engine::ParticleSystem> ps;

 private:
  engine::ParticleSystem* System();
};

}  // namespace game
