#pragma once
// What the two kinds of path platform share: at activation a follower object is made at the
// scene root and, once the game runs at normal speed, sent round the closed path through the
// way-point holder's children; the platform moves its kinematic body onto the follower each
// physics step and carries one authored object along at its starting offset.
//
// Positions are taken in world space, so a platform under a moved parent still follows the
// points where they are drawn.
#include <array>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/path.h"
#include "engine/tween/tween_handle.h"

template <>
struct engine::EnumNames<engine::PathType> {
  static constexpr std::array<const char*, 3> names{"Linear", "CatmullRom", "CubicBezier"};
};

namespace game {

class PathPlatform : public engine::Behaviour {
 public:
  static constexpr int kLaps = 999999;
  static constexpr float kLookAhead = 0.001f;

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void OnDisable() override;
  void OnDestroy() override;

  // Builds the path from the holder and waits for normal time to start the follower.
  void Active();
  // Stops the platform where it is.
  void Stop() { SetEnabled(false); }

  engine::Ref<engine::Rigidbody2D> rb;
  std::vector<glm::vec3> wayPoints;
  engine::Ref<engine::GameObject> wayPointHolder;
  engine::Ref<engine::GameObject> _target;
  float speed = 3;
  engine::Ref<engine::GameObject> carriedObject;
  engine::PathType pathType = engine::PathType::CatmullRom;
  engine::TweenHandle t;
  float time = 0;  // seconds per lap
  glm::vec2 carriedObjOffset{0, 0};
  bool init = false;
  bool canMove = false;
  glm::vec3 lastPos{0, 0, 0};

 protected:
  // Called once the follower is on its way.
  virtual void OnPathStarted() {}
  // Moves the body onto the follower (it arrives during the next physics step).
  void MoveToFollower();
  // Keeps the carried object at its starting offset from the body.
  void CarryObject();
  glm::vec3 FollowerPosition() const;

 private:
  void BuildPath();
  engine::Routine WakeWhenTimeIsNormal();
};

}  // namespace game
