#pragma once
// The 2D physics of one World: a Box2D world stepped in every fixed step (gravity (0, -9.81)).
// Each step: pending changes (new bodies and colliders, changed shapes, layers, joints) are
// applied; transforms moved by code are carried to their bodies; effectors push; the world
// steps; fast bodies are swept against triggers; bodies write their transforms back; then the
// contact messages of the step are delivered, pair by pair in a fixed order. Callbacks may
// create, move, deactivate or destroy anything.
//
// This is the face game code sees; the Box2D side lives in PhysicsScene, which the physics
// components reach directly.
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/world_system.h"
#include "engine/physics/raycast_hit2d.h"

namespace engine {

class Collider2D;
class PhysicsScene;
class Rigidbody2D;
class World;

class PhysicsWorld final : public WorldSystem {
 public:
  static constexpr float kDefaultGravity = -9.81f;

  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  // The physics of `world`, made on first use.
  static PhysicsWorld& Of(World& world);
  static PhysicsWorld& Current();

  void FixedStep(float dt) override;
  // Makes bodies, fixtures and joints for what changed since the last step (queries do this
  // by themselves).
  void ApplyPendingChanges();

  glm::vec2 gravity() const;
  void SetGravity(glm::vec2 value);
  // Whether queries report trigger colliders (on by default).
  bool queriesHitTriggers() const;
  void SetQueriesHitTriggers(bool value);

  // ---- queries: results in creation order of the colliders (oldest first) ----
  Collider2D* OverlapPoint(glm::vec2 point, int layerMask = -1);
  Collider2D* OverlapCircle(glm::vec2 center, float radius, int layerMask = -1);
  std::vector<Collider2D*> OverlapCircleAll(glm::vec2 center, float radius, int layerMask = -1);
  // Fills at most results.size() of the colliders in the circle, allocating nothing; returns
  // how many were written.
  int OverlapCircleNonAlloc(glm::vec2 center, float radius, std::span<Collider2D*> results, int layerMask = -1);
  Collider2D* OverlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees, int layerMask = -1);
  std::vector<Collider2D*> OverlapBoxAll(glm::vec2 center, glm::vec2 size, float angleDegrees, int layerMask = -1);
  // The nearest collider along the ray (shapes around the origin are not hit).
  RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction,
                       float distance = std::numeric_limits<float>::infinity(), int layerMask = -1);

  // For particles that push what they hit: the first dynamic body with a solid collider in the
  // circle gets `force` at `point` for the next step. Returns that body, or null.
  Rigidbody2D* PushBodyAt(glm::vec2 point, float radius, glm::vec2 force, int layerMask = -1);

 private:
  friend class PhysicsScene;  // finds itself through Of

  std::unique_ptr<PhysicsScene> scene_;
};

}  // namespace engine
