#pragma once
// Plays the scene's authored effects where the game asks: fireworks on the win screen and at the
// end of a chapter, the water splash, the small burst of a secondary ball and the TNT blast.
// Every effect already exists in the scene; nothing is made or destroyed here.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world_ref.h"
#include "engine/render/particle_system.h"
#include "game/media/explode_fx.h"
#include "game/media/explosion.h"

namespace game {

class EffectController : public engine::Behaviour {
  PARABOLA_COMPONENT(EffectController, engine::Behaviour)
 public:
  static inline engine::WorldRef<EffectController> Instance;
  static constexpr int kWinFireWorks = 6;
  static constexpr int kChapterFireWorks = 3;

  void Visit(engine::FieldVisitor& v) override;
  void Awake() override;

  void StartFireWork();
  void HideFireWork();
  void FireWorkEndGame();
  void ClearFireWorkEndChapter();
  void BallMini(glm::vec3 position);
  void ExplosionEffect(glm::vec3 position);
  // The splash goes where the ball crossed the water's surface: x of `t`, y of `position`.
  void WaterSplash(const engine::Transform& t, glm::vec3 position);

  std::vector<engine::Ref<engine::GameObject>> fireWorks;
  engine::Ref<engine::ParticleSystem> waterSplash;
  engine::Ref<ExplodeFX> TNTEffect;
  engine::Ref<Explosion> explosion;
  engine::Ref<engine::ParticleSystem> miniBall;
  std::vector<engine::Ref<engine::GameObject>> listFireWorkEndGame;
};

}  // namespace game
