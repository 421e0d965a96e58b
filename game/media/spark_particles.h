#pragma once
// Sparks that fly the way they point: after the burst's first frame every spark's sprite is
// turned along its velocity. The buffer the particles are copied through is part of the
// component, so playing allocates nothing.
#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"

namespace game {

class SparkParticles : public engine::Behaviour {
  PARABOLA_COMPONENT(SparkParticles, engine::Behaviour)
 public:
  static constexpr int kBufferSize = 25;

  void Visit(engine::FieldVisitor& v) override;
  void Awake() override;
  void LateUpdate() override;

  void Play();

  engine::Ref<engine::GameObject> BillboardTarget;  // none: the main camera
  engine::Ref<engine::ParticleSystem> _particleSystem;

 private:
  void FaceTarget();
  void AlignToVelocity();

  std::array<engine::ParticleSystem::Particle, kBufferSize> _particles{};
  bool alignPending_ = false;
  std::uint64_t playedFrame_ = 0;
};

}  // namespace game
