#pragma once
// Inside the physics bridge: overlap and ray queries on the Box2D world, answered with the
// colliders that own the fixtures found, oldest first. Pending changes are applied first, so
// a collider made this frame is found.
#include <limits>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/physics/raycast_hit2d.h"

class b2Fixture;
class b2Shape;
struct b2Transform;

namespace engine {

class Collider2D;
class PhysicsScene;
class Rigidbody2D;

class PhysicsQueries {
 public:
  explicit PhysicsQueries(PhysicsScene& scene) : scene_(scene) {}

  bool hitTriggers() const { return hitTriggers_; }
  void SetHitTriggers(bool value) { hitTriggers_ = value; }

  Collider2D* OverlapPoint(glm::vec2 point, int layerMask);
  std::vector<Collider2D*> OverlapCircleAll(glm::vec2 center, float radius, int layerMask);
  int OverlapCircleNonAlloc(glm::vec2 center, float radius, std::span<Collider2D*> results, int layerMask);
  std::vector<Collider2D*> OverlapBoxAll(glm::vec2 center, glm::vec2 size, float angleDegrees, int layerMask);
  RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask);
  Rigidbody2D* PushBodyAt(glm::vec2 point, float radius, glm::vec2 force, int layerMask);

 private:
  // The colliders overlapping the shape, in a buffer reused by the next query.
  const std::vector<Collider2D*>& Overlap(const b2Shape& shape, const b2Transform& xf, int layerMask, bool solidOnly);

  PhysicsScene& scene_;
  std::vector<b2Fixture*> found_;      // what a box query found; kept for its buffer
  std::vector<Collider2D*> overlaps_;  // what an overlap query found; kept for its buffer
  bool hitTriggers_ = true;
};

}  // namespace engine
