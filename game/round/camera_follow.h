#pragma once
// Sits on the camera of the follow-the-ball and hardest-puzzle maps: keeps the height the camera
// should rise to (a little above the ball in play) and moves there when asked. On a
// follow-the-ball map it also glides after the ball in flight every frame, and back to the ball
// waiting to be thrown once the flight is over, keeping its centre inside the map's camera range.
#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world_ref.h"
#include "engine/tween/tween_handle.h"

namespace game {

class CameraFollow : public engine::Behaviour {
  PARABOLA_COMPONENT(CameraFollow, engine::Behaviour)
 public:
  // The first follower of the scene; a second one does not replace it.
  static inline engine::WorldRef<CameraFollow> Instance;
  // How far above the ball (plus the offset) the camera settles.
  static constexpr float kAboveBall = 3.75f;
  // The ball's height the camera starts from.
  static constexpr float kStartBallY = -3.4f;
  static constexpr float kMoveSeconds = 0.5f;

  void Visit(engine::FieldVisitor& v) override;
  void Awake() override;

  // Back to the origin, aiming at the starting ball height.
  void ResetCamera();
  // Aims at a ball at height `ballY`.
  void ChangeCurrentY(float ballY);
  // Moves the camera to the aimed height.
  void MoveCamera();
  // On a follow-the-ball map: follow this thrown ball until it comes to rest or goes.
  void FollowFlight(engine::Transform* ball);

  void LateUpdate() override;

  // A thrown ball slower than this for kRestSeconds has landed.
  static constexpr float kRestSpeed = 0.3f;
  static constexpr float kRestSeconds = 0.5f;

  engine::Ref<engine::Transform> currentTarget;
  float smoothSpeed = 10;
  glm::vec3 offset{0};
  float clampBottom = 2;
  float clampTop = 5;
  float currentY = 0;

 private:
  // The ball in flight while it is still flying, else null.
  engine::Transform* FlyingBall();

  engine::TweenHandle move_;
  engine::Ref<engine::Transform> flight_;
  float restSeconds_ = 0;
};

}  // namespace game
