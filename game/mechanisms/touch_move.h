#pragma once
// A platform that waits until a ball first touches it, then travels its path once: it stops for
// good where its lag behind the follower changes sign, which is where a there-and-back path
// turns round.
#include "game/mechanisms/path_platform.h"

namespace game {

class TouchMove : public PathPlatform {
  PARABOLA_COMPONENT(TouchMove, PathPlatform)
 public:
  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;

  void StopMove();

  bool isTouchBall = false;
  float prev = 0;     // lag behind the follower in the previous physics step
  float current = 0;  // and in this one
};

}  // namespace game
