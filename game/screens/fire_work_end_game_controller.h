#pragma once
// One piece of the end-of-chapter fireworks; its animation calls FlySound as it rises, Active
// as it bursts, Yay at the cheer and HideObject at the end. One piece of the three plays the
// sounds.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"

namespace game {

class FireWorkEndGameController final : public engine::Behaviour {
  PARABOLA_COMPONENT(FireWorkEndGameController, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;

  void FlySound();
  void Active();
  void Yay();
  void HideObject();

  engine::Ref<engine::ParticleSystem> par;
  bool isSound = false;
};

}  // namespace game
