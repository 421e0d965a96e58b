/*
 * Plays a particle burst turned toward a target and, once a later frame has come, rotates each
 * particle along its flight direction. Play starts the burst and leaves a pending flag with the
 * frame number; LateUpdate clears the flag and does the alignment once per Play.
 */
#include "game/media/spark_particles.h"

#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(SparkParticles);

namespace {
constexpr float kRadiansToDegrees = 57.29578f;
}

void SparkParticles::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("BillboardTarget", BillboardTarget);
  v.Field("_particleSystem", _particleSystem);
}

void SparkParticles::Awake() {
  // A particle system assigned in the scene wins; otherwise the one on the same object is used.
  if (!_particleSystem) _particleSystem = GetComponent<engine::ParticleSystem>();
}

void SparkParticles::Play() {
  FaceTarget();
  engine::ParticleSystem* system = _particleSystem;
  if (!system) return;
  system->Play();
  alignPending_ = true;
  playedFrame_ = engine::Time::frameCount();
}

// The camera is orthographic, so facing it means lying in its view plane: the sparks take the
// target's orientation.
void SparkParticles::FaceTarget() {
  const engine::GameObject* target = BillboardTarget;
  if (!target)
    if (const engine::Camera* cam = engine::Camera::main()) target = cam->gameObject();
  if (target) transform()->SetRotation(target->transform()->rotation());
}

void SparkParticles::LateUpdate() {
  // A burst played in frame 10 is skipped in that frame's LateUpdate and aligned in frame 11.
  if (!alignPending_ || engine::Time::frameCount() == playedFrame_) return;
  alignPending_ = false;
  AlignToVelocity();
}

void SparkParticles::AlignToVelocity() {
  engine::ParticleSystem* system = _particleSystem;
  if (!system) return;
  const int count = system->GetParticles(_particles);
  for (int i = 0; i < count; ++i) {
    engine::ParticleSystem::Particle& p = _particles[static_cast<size_t>(i)];
    // The angle is measured from the x axis in degrees: a velocity of (0, 1) gives about 1.5708
    // radians, hence 90.
    p.rotation = std::atan2(p.velocity.y, p.velocity.x) * kRadiansToDegrees;
  }
  system->SetParticles(std::span<const engine::ParticleSystem::Particle>(_particles.data(), static_cast<size_t>(count)));
}

}  // namespace game
