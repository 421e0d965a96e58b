#pragma once
// The trigger of a cup in the endless climb. The ball that drops in stays in play: it is set in
// the cup, ready for the next throw from there, while the climb places the next cup. Each time
// the cup is shown it gets one of its obstacle variants, or late in the climb it may slide.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/targets/endless_cup_host.h"

namespace game {

class CupTrigger2 : public engine::Behaviour {
  PARABOLA_COMPONENT(CupTrigger2, engine::Behaviour)
 public:
  static constexpr int kMostVaried = 7;      // TotalRandom at which cups may slide
  static constexpr float kSlideChance = 0.2f;
  static constexpr float kSlideDistance = 3;
  static constexpr float kSlideSeconds = 3;

  void Visit(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  engine::Routine ActiveOnStart();
  engine::Routine PlaySound();
  engine::Routine DelayForHideCup();

  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<engine::PolygonCollider2D> polygonCollider;
  float startScale = 1;
  engine::Ref<engine::ParticleSystem> successParticle;
  engine::Ref<engine::ParticleSystem> startParticles;
  engine::Ref<engine::GameObject> parent;
  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Ref<EndlessCupHost> endlessController;
  bool right = false;
  std::vector<engine::Ref<engine::GameObject>> objList;

 private:
  void PickObstacle();
  void ShowObstacle(int index);
  void Slide();
  void SetBallInCup(engine::GameObject* ball);
};

}  // namespace game
