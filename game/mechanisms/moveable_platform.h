#pragma once
// A platform that travels its closed path for ever, from the moment the game runs at normal
// speed; it may turn to face the way it goes.
#include "game/mechanisms/path_platform.h"

namespace game {

class MoveablePlatform : public PathPlatform {
  PARABOLA_COMPONENT(MoveablePlatform, PathPlatform)
 public:
  static constexpr int kStepsPerFacing = 4;

  void Visit(engine::FieldVisitor& v) override;
  void Start() override;
  void FixedUpdate() override;

  bool canRotate = false;
  glm::vec3 rotation{0, 0, 0};  // degrees; y is written when facing
  int count = 0;

 protected:
  void OnPathStarted() override { canMove = true; }

 private:
  void FaceTravel();
};

}  // namespace game
