#pragma once
// Inside the physics bridge: the Box2D world of one World and the bookkeeping that ties the
// physics components to it. Components register here and report their changes; the changes
// are applied before the next step or query. The step itself runs here, handing its parts to
// the transform sync, the trigger sweep and the contact dispatcher. Only the physics sources
// include this (it pulls in Box2D); game code speaks to PhysicsWorld and the components.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/physics/body_sync.h"
#include "engine/physics/contact_dispatcher.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/trigger_sweep.h"

namespace engine {

class Collider2D;
class HingeJoint2D;
class PointEffector2D;
class Rigidbody2D;
class SurfaceEffector2D;
class World;

class PhysicsScene {
 public:
  explicit PhysicsScene(World& world, float gravityY);
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  // The scene of `world`'s physics, made on first use.
  static PhysicsScene& Of(World& world);

  void Step(float dt);
  // Makes bodies, fixtures and joints for what changed since the last step.
  void ApplyPendingChanges();

  // ---- what the physics components report ----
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

  // ---- for the other parts of the bridge ----
  // Rebuilds the collider's fixtures on the body that carries it now.
  void Attach(Collider2D& collider);
  void ApplyMass(Rigidbody2D& body);
  b2World& box2d() { return *world_; }
  ContactTracker& tracker() { return tracker_; }
  const ContactTracker& tracker() const { return tracker_; }
  ContactDispatcher& dispatcher() { return dispatcher_; }
  PhysicsQueries& queries() { return queries_; }
  const std::vector<Rigidbody2D*>& bodies() const { return bodies_; }
  const std::vector<Collider2D*>& colliders() const { return colliders_; }

 private:
  void CreateBody(Rigidbody2D& body);
  void DestroyBody(b2Body* body);
  void DetachFixtures(Collider2D& collider);
  void DestroyStaticBody(Collider2D& collider);
  void LinkEffector(Collider2D& collider);
  void ApplyPointEffectors();
  void TryCreateJoint(HingeJoint2D& joint);
  void DestroyJoint(HingeJoint2D& joint);
  void MarkSubtreeColliders(Rigidbody2D& body);
  void MarkCollider(Collider2D& collider);
  void MarkMass(Rigidbody2D& body);
  // Pairs of the collider end now; their exits are delivered at once.
  void EndContactsNow(Collider2D& collider);

  std::unique_ptr<b2World> world_;
  ContactTracker tracker_;
  ContactDispatcher dispatcher_;
  TriggerSweep sweep_;
  BodySync sync_;
  PhysicsQueries queries_;
  b2Body* ground_ = nullptr;  // anchor for joints connected to nothing

  std::vector<Rigidbody2D*> bodies_;          // live bodies, in registration order
  std::vector<Collider2D*> colliders_;        // live colliders, in registration order
  std::vector<PointEffector2D*> pointEffectors_;
  std::vector<HingeJoint2D*> joints_;  // enabled joints (with or without a Box2D joint)

  std::vector<Rigidbody2D*> pendingBodies_;
  std::vector<Collider2D*> pendingColliders_;
  std::vector<Rigidbody2D*> pendingMass_;
  bool pendingJoints_ = false;
  bool pending_ = false;

  std::vector<PhysicsEvent> stepEvents_;
};

}  // namespace engine
