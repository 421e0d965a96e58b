#pragma once
// Moves its object along a wavy path of two quadratic Bézier arcs, through the x positions of
// six marker objects, with a height picked at random each time: up to 2 units above or below.
#include <array>

#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class Transform;
}

namespace game {

class Node : public engine::Behaviour {
  PARABOLA_COMPONENT(Node, engine::Behaviour)
 public:
  static constexpr int kArcPoints = 50;
  static constexpr int kSamplesPerSegment = 10;
  static constexpr float kMaxHeight = 2;

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Start() override;

  // Lays a fresh path and moves along it (the argument is not used).
  void MoveCoin(int n);
  void ActiveEffect(int coin);
  void Reset();

  // Fills `position` for the wave height `r`.
  void LayPath(float r);
  // The quadratic Bézier point at t.
  static glm::vec3 Bezier(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t);

  engine::Ref<engine::Transform> start1, start2, start3, end1, end2, end3;
  int numPoint = kArcPoints;
  std::array<glm::vec3, 2 * kArcPoints> position{};
  float time = 1;
  int numberOfCoin = 0;
  bool move = false;
  float timeMoveCoin = 0;
  float timeDelay = 0;
  int currentCoin = 0;

 private:
  engine::TweenHandle tween_;
};

}  // namespace game
