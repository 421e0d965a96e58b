#pragma once
// An explosive crate. Anything entering its blast circle arms it once: the fuse animation runs
// and calls Active() when it burns out. Blowing shows the explosion, hides the crate, switches
// its colliders off, sets off every crate found in its blast circle a tenth of a second later
// and fires the blast particles, which push the bodies they hit.
#include <array>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/point_effector2d.h"
#include "engine/render/particle_system.h"

namespace game {

class TNT : public engine::Behaviour {
  PARABOLA_COMPONENT(TNT, engine::Behaviour)
 public:
  static constexpr int kMaxBlastColliders = 10;
  static constexpr float kChainDelay = 0.1f;

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  // Called by the fuse animation's last event.
  void Active();
  void Blow();
  // Blows after `time` seconds, without the fuse.
  void DelayBlow(float time);
  void Deactive();

  bool blown() const { return blown_; }

  bool isExploded = false;  // armed
  float durable = 5;
  float radius = 2;
  float maxForce = 20;  // force of one blast particle at its average speed
  engine::Ref<engine::GameObject> _transform;
  engine::Ref<engine::PointEffector2D> pointEffector;
  engine::Ref<engine::ParticleSystem> ps;
  engine::Ref<engine::GameObject> tntSprite;
  engine::Ref<engine::GameObject> handGrip;
  engine::Ref<engine::CircleCollider2D> collider;
  engine::Ref<engine::BoxCollider2D> crateCollider;
  engine::Ref<engine::Animator> anim;

 private:
  // The colliders of other objects in the blast circle, at most ten; returns how many.
  int CollectBlastColliders();
  void SetOffCrates(int count);
  void FireBlastParticles();

  std::array<engine::Collider2D*, kMaxBlastColliders> inBlast_{};
  float blowIn_ = -1;  // seconds to a delayed blow; negative: none waiting
  bool blown_ = false;
};

}  // namespace game
