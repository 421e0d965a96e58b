#pragma once
// The 2D physics of one World: a Box2D world stepped in every fixed step (gravity (0, -9.81)).
// Each step: pending changes (new bodies and colliders, changed shapes, layers, joints) are
// applied; transforms moved by code are carried to their bodies; effectors push; the world
// steps; fast bodies are swept against triggers; bodies write their transforms back; then the
// contact messages of the step are delivered, pair by pair in a fixed order. Callbacks may
// create, move, deactivate or destroy anything.
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/world_system.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/contact_tracker.h"

class b2Body;
class b2Fixture;
class b2Shape;
struct b2Transform;
class b2World;

namespace engine {

class Collider2D;
class HingeJoint2D;
class PointEffector2D;
class Rigidbody2D;
class SurfaceEffector2D;
class World;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  glm::vec2 point{0, 0};
  glm::vec2 normal{0, 0};
  float distance = 0;
  float fraction = 0;  // of the ray's length
  explicit operator bool() const { return collider != nullptr; }
};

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
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool value) { queriesHitTriggers_ = value; }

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

  // ---- called by the physics components ----
  void Register(Rigidbody2D& body);
  void Unregister(Rigidbody2D& body);
  void Register(Collider2D& collider);
  void Unregister(Collider2D& collider);
  // A destructor's farewell: everything of the component goes, without messages.
  void Forget(Rigidbody2D& body);
  void Forget(Collider2D& collider);
  void ShapeChanged(Collider2D& collider);
  void TriggerChanged(Collider2D& collider);
  void BodyTypeChanged(Rigidbody2D& body);
  void SimulatedChanged(Rigidbody2D& body);
  void MassChanged(Rigidbody2D& body);
  void EffectorChanged(SurfaceEffector2D& effector);
  void Register(PointEffector2D& effector);
  void Unregister(PointEffector2D& effector);
  void JointChanged(HingeJoint2D& joint);
  void Unregister(HingeJoint2D& joint);
  // Contact points of the pair as seen by `own` (normals towards it).
  void ContactPointsOf(const Collider2D& own, const Collider2D& other, std::vector<ContactPoint2D>& out) const;

 private:
  struct SweepStart {
    Rigidbody2D* body;
    glm::vec2 position;
    float angle;
  };

  // The colliders overlapping the shape, in a buffer reused by the next query.
  const std::vector<Collider2D*>& Overlap(const b2Shape& shape, const b2Transform& xf, int layerMask, bool solidOnly);

  void CreateBody(Rigidbody2D& body);
  void DestroyBody(b2Body* body);
  void Attach(Collider2D& collider);
  void DetachFixtures(Collider2D& collider);
  void CreateFixtures(Collider2D& collider);
  void ApplyMass(Rigidbody2D& body);
  void LinkEffector(Collider2D& collider);
  void TryCreateJoint(HingeJoint2D& joint);
  void DestroyJoint(HingeJoint2D& joint);
  void MarkSubtreeColliders(Rigidbody2D& body);
  void MarkCollider(Collider2D& collider);

  void SyncTransformsToBodies(float dt);
  void ApplyPointEffectors();
  void RecordSweepStarts();
  void SweepFastBodiesThroughTriggers();
  void WriteBodiesToTransforms();
  void SweepBody(Rigidbody2D& body, const SweepStart& start);

  void Deliver(std::vector<PhysicsEvent>& events);
  // `heard`: some component of the world overrides the event's message.
  void DeliverSide(const PhysicsEvent& e, bool sideA, bool heard);
  void EndContactsNow(Collider2D& collider);

  World& owner_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactTracker> tracker_;
  b2Body* ground_ = nullptr;  // anchor for joints connected to nothing
  bool queriesHitTriggers_ = true;

  std::vector<Rigidbody2D*> bodies_;          // live bodies, in registration order
  std::vector<Collider2D*> staticColliders_;  // colliders on their own static body
  std::vector<Collider2D*> colliders_;        // live colliders, in registration order
  std::vector<PointEffector2D*> pointEffectors_;
  std::vector<HingeJoint2D*> joints_;  // enabled joints (with or without a Box2D joint)

  std::vector<Rigidbody2D*> pendingBodies_;
  std::vector<Collider2D*> pendingColliders_;
  std::vector<Rigidbody2D*> pendingMass_;
  bool pendingJoints_ = false;
  bool pending_ = false;

  std::vector<SweepStart> sweepStarts_;
  std::vector<b2Fixture*> queryFixtures_;  // what a box query found; kept for its buffer
  std::vector<Collider2D*> overlapHits_;   // what an overlap query found; kept for its buffer
  std::vector<PhysicsEvent> stepEvents_;
  std::vector<std::vector<PhysicsEvent>*> delivering_;  // batches being delivered (nested)
  float stepDt_ = 0.02f;
};

}  // namespace engine
