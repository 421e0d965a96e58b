#pragma once
// A collectable star of the star levels: it pulses and now and then spins; a ball that passes
// through it collects it once, with a chime and a burst.
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"

namespace game {

class StarTrigger : public engine::Behaviour {
  PARABOLA_COMPONENT(StarTrigger, engine::Behaviour)
 public:
  static constexpr float kFirstIdle = 2;
  static constexpr float kIdleEvery = 4;

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void PlayIdleAnim();

  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::ParticleSystem> particle;

 private:
  void Play(const char* state);
};

}  // namespace game
