#pragma once
// A throwable ball. While it waits it pulses, follows the player's drag with a dotted preview
// of its flight, and on release becomes a physics body flying opposite to the drag.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "game/round/trajectory_preview.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

class Ball : public engine::Behaviour {
  PARABOLA_COMPONENT(Ball, engine::Behaviour)
 public:
  static constexpr int kMaxDots = 40;
  static constexpr float kMaxPull = 5;  // longest launch direction

  void Visit(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  // The ball is taken in by a cup: it stops and goes away.
  void ResetBall();

  // Where the preview puts dot k for the current shot force, from `ballPos`.
  glm::vec2 DotPosition(int k) const;

  engine::Ref<engine::Transform> _transform;
  int numberOfDots = 20;
  float dotSeparation = 3;
  float dotShift = 3;
  engine::Ref<engine::GameObject> trajectoryDots;
  glm::vec2 shotForce{0};
  float x1 = 0, y1 = 0;
  float shootingPowerX = 3, shootingPowerY = 3;
  std::vector<engine::Ref<engine::GameObject>> dots;
  glm::vec3 ballFingerDiff{0};
  engine::Ref<engine::Rigidbody2D> ballRB;
  glm::vec3 ballPos{0};
  bool isLaunched = false;
  engine::Ref<engine::CircleCollider2D> circleCollider;
  float currentScale = 1;
  bool isReady = false;
  glm::vec3 one{1, 1, 1};
  engine::Ref<engine::ParticleSystem> breakParticle;  // played when the ball dies on a spike

 private:
  TrajectoryPreview Preview() const;
  bool IsTimedMap() const;
  void LayOutDots();
  void ShowDots(bool visible);
  void FollowDrag();
  void IdlePulse();
  void Launch();
  engine::Routine Appear();
  engine::Routine AutoDisable();
  engine::SpriteRenderer* Sprite() const;
  // The equipped ball skin, from the sprite table.
  void WearSelectedSkin();
};

}  // namespace game
