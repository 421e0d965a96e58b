#pragma once
// The tutorial's demonstration ball: while shown it draws, every frame, the dotted preview of a
// fixed throw up and to the right, with the same dots and formula as a real ball's preview.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody2d.h"

namespace game {

class BallTutController : public engine::Behaviour {
  PARABOLA_COMPONENT(BallTutController, engine::Behaviour)
 public:
  // The demonstrated pull: towards (45, 45), five units long.
  static constexpr float kDemoPull = 5;

  void Visit(engine::FieldVisitor& v) override;
  void Update() override;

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
};

}  // namespace game
