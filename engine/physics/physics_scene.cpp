/*
 * Keeps one Box2D world in step with the physics components. Components register and report
 * changes, which mostly just queue work; ApplyPendingChanges then builds bodies, fixtures, masses
 * and joints in that order, as each stage relies on the one before. Step runs that pass, moves the
 * world on and delivers contact messages last, when the lists are no longer being walked.
 * Components and Box2D objects point at each other with raw pointers, so whatever destroys a Box2D
 * object here also clears the component's pointer to it.
 */
#include "engine/physics/physics_scene.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/fixture_builder.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/point_effector2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/surface_effector2d.h"

namespace engine {
namespace {

using box2d::Describe;
using box2d::PlaneScaleOf;
using box2d::PoseOf;
using box2d::ToB2;
using box2d::ToGlm;

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

bool ByPairKey(const PhysicsEvent& x, const PhysicsEvent& y) { return x.key < y.key; }

}  // namespace

// ---------------------------------------------------------------- set-up

PhysicsScene::PhysicsScene(World& world, float gravityY)
    : world_(std::make_unique<b2World>(b2Vec2(0, gravityY))),
      dispatcher_(world, tracker_),
      sweep_(tracker_),
      sync_(*this),
      queries_(*this) {
  // The tracker serves both as listener and as filter, so it must be in place before the first
  // fixture can touch anything.
  world_->SetContactListener(&tracker_);
  world_->SetContactFilter(&tracker_);
  // A default body definition gives a static body at the origin with no rotation, which
  // TryCreateJoint relies on when it uses a zero pose for the unconnected side.
  b2BodyDef groundDef;
  ground_ = world_->CreateBody(&groundDef);
}

PhysicsScene::~PhysicsScene() {
  // Components outlive their world only while it is torn down; they must not call back.
  for (Rigidbody2D* body : bodies_) {
    body->physics_ = nullptr;
    body->body_ = nullptr;
  }
  for (Collider2D* collider : colliders_) {
    collider->physics_ = nullptr;
    collider->body_ = collider->staticBody_ = nullptr;
    collider->fixtures_.clear();
    collider->pairs_.clear();
  }
  for (HingeJoint2D* joint : joints_) {
    joint->physics_ = nullptr;
    joint->joint_ = nullptr;
  }
  // Members are destroyed in reverse order of declaration, so the tracker goes before the world;
  // the world must let go of it first.
  world_->SetContactListener(nullptr);
  world_->SetContactFilter(nullptr);
}

PhysicsScene& PhysicsScene::Of(World& world) { return *PhysicsWorld::Of(world).scene_; }

// ---------------------------------------------------------------- the step

void PhysicsScene::Step(float dt) {
  ApplyPendingChanges();
  sync_.TransformsToBodies(dt);
  ApplyPointEffectors();
  // Start poses have to be recorded after transforms and effectors have been applied and before
  // the world moves the bodies, or the sweep would not cover this step's path.
  sweep_.RecordStarts(bodies_);
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  stepEvents_.clear();
  tracker_.CollectStepEvents(stepEvents_);  // in pair order
  const auto tracked = static_cast<std::ptrdiff_t>(stepEvents_.size());
  sweep_.SweepFastBodies(*world_, stepEvents_);
  // Transforms are written back before delivery, so callbacks see where the bodies ended up.
  sync_.BodiesToTransforms();
  // The tracker's events are already in key order and the sweep's are appended behind them, so
  // just the tail needs sorting before the merge. Tracked keys 2, 5, 9 and swept keys 7, 3 become
  // 2, 3, 5, 7, 9. The stable sort and merge keep events with equal keys in their order, tracked
  // ones first.
  if (stepEvents_.end() - stepEvents_.begin() > tracked) {
    std::stable_sort(stepEvents_.begin() + tracked, stepEvents_.end(), ByPairKey);
    std::inplace_merge(stepEvents_.begin(), stepEvents_.begin() + tracked, stepEvents_.end(), ByPairKey);
  }
  dispatcher_.Deliver(stepEvents_);
}

void PhysicsScene::ApplyPendingChanges() {
  if (!pending_) return;
  // Cleared before the work, because a stage may raise it again: a joint still waiting for a body
  // does so to be tried in the next pass.
  pending_ = false;
  for (size_t i = 0; i < pendingBodies_.size(); ++i) CreateBody(*pendingBodies_[i]);
  pendingBodies_.clear();
  std::vector<Collider2D*> colliders;
  // Attach can create a body, which marks colliders in turn. Swapping the list out keeps this loop
  // valid; those new marks wait for the next pass.
  colliders.swap(pendingColliders_);
  for (Collider2D* c : colliders)
    if (c->physics_ == this) Attach(*c);
  // Masses come after all fixtures, since ApplyMass derives the inertia from the shapes then on
  // the body.
  for (Rigidbody2D* body : pendingMass_) ApplyMass(*body);
  pendingMass_.clear();
  if (pendingJoints_) {
    pendingJoints_ = false;
    for (HingeJoint2D* joint : joints_)
      if (!joint->joint_) TryCreateJoint(*joint);
  }
}

void PhysicsScene::ApplyPointEffectors() {
  // Bodies already pushed by the current effector. A body touching it through several colliders
  // gets one force, measured from the first source collider that reaches it.
  std::vector<Rigidbody2D*> pushed;
  for (PointEffector2D* effector : pointEffectors_) {
    if (!effector->isActiveAndEnabled() || effector->forceMagnitude() == 0) continue;
    pushed.clear();
    for (Collider2D* source : effector->gameObject()->GetComponents<Collider2D>()) {
      if (!source->usedByEffector() || source->physics_ != this) continue;
      const glm::vec3 centre = source->transform()->TransformPoint(glm::vec3(source->offset(), 0));
      // This runs before the world steps, so the pairs are those known from earlier contacts; a
      // body that starts touching in this step is pushed from the next one.
      for (const ContactPair* pair : source->pairs_) {
        if (pair->contacts.empty()) continue;
        Rigidbody2D* rb = (pair->a == source ? pair->b : pair->a)->rigidbody_;
        if (!rb || !rb->body_ || rb->body_->GetType() != b2_dynamicBody) continue;
        if (std::find(pushed.begin(), pushed.end(), rb) != pushed.end()) continue;
        pushed.push_back(rb);
        const glm::vec2 offset = ToGlm(rb->body_->GetWorldCenter()) - glm::vec2(centre);
        rb->body_->ApplyForceToCenter(ToB2(effector->ForceAt(offset)), true);
      }
    }
  }
}

void PhysicsScene::EndContactsNow(Collider2D& collider) {
  // A local list, because a callback may end further contacts while the step's own events are
  // still being delivered.
  std::vector<PhysicsEvent> exits;
  tracker_.ClosePairsOf(collider, &exits);
  if (!exits.empty()) dispatcher_.Deliver(exits);
}

// ---------------------------------------------------------------- bodies

void PhysicsScene::Register(Rigidbody2D& rb) {
  rb.physics_ = this;
  bodies_.push_back(&rb);
  pendingBodies_.push_back(&rb);
  pending_ = true;
}

void PhysicsScene::Unregister(Rigidbody2D& rb) {
  if (b2Body* body = rb.body_) {
    // The motion is saved in the component so that CreateBody can start a new body with it if the
    // component registers again.
    rb.velocity_ = ToGlm(body->GetLinearVelocity());
    rb.angularVelocity_ = body->GetAngularVelocity();
    rb.awake_ = body->IsAwake();
    DestroyBody(body);
    rb.body_ = nullptr;
  }
  // Its colliders that could not be given a shape were attached too.
  for (Collider2D* c : colliders_)
    if (c->rigidbody_ == &rb) {
      // Marked colliders look for a carrier afresh in the next pass: another live body if
      // NearestLiveBody finds one, otherwise a static body of their own.
      c->rigidbody_ = nullptr;
      c->attached_ = false;
      MarkCollider(*c);
    }
  std::erase(bodies_, &rb);
  std::erase(pendingBodies_, &rb);
  std::erase(pendingMass_, &rb);
  rb.physics_ = nullptr;
}

void PhysicsScene::Forget(Rigidbody2D& rb) { Unregister(rb); }

void PhysicsScene::CreateBody(Rigidbody2D& rb) {
  // Attach may have made this body ahead of its turn in the pending list, and a body must not be
  // made twice.
  if (rb.body_ || rb.physics_ != this) return;
  const Transform& t = *rb.transform();
  const box2d::Pose pose = PoseOf(t);
  if (pose.outOfReach)
    LogWarning(box2d::Describe(rb) + ": the position or rotation is not finite or lies beyond " +
               std::to_string(int(box2d::kFarthest)) + " units; the body starts at the nearest pose within");
  b2BodyDef def;
  def.type = box2d::BodyTypeOf(rb.bodyType_);
  def.position = ToB2(pose.position);
  def.angle = pose.angle;
  def.linearVelocity = {box2d::Usable(rb.velocity_.x), box2d::Usable(rb.velocity_.y)};
  def.angularVelocity = box2d::Usable(rb.angularVelocity_);
  // Box2D requires damping of zero or more, so negative drag is raised to zero.
  def.linearDamping = std::max(0.f, box2d::Usable(rb.drag_));
  def.angularDamping = std::max(0.f, box2d::Usable(rb.angularDrag_));
  def.gravityScale = box2d::Usable(rb.gravityScale_);
  def.fixedRotation = rb.freezeRotation_;
  def.bullet = rb.collisionDetection_ == CollisionDetectionMode2D::Continuous;
  def.enabled = rb.simulated_;
  def.awake = rb.awake_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = world_->CreateBody(&def);
  // The bookkeeping starts out equal to the pose, scale and change count the body was made from.
  rb.seenChange_ = t.changeCount();
  rb.seenScale_ = PlaneScaleOf(t);
  rb.writtenPosition_ = pose.position;
  rb.writtenAngle_ = pose.angle;
  // Force and torque gathered while there was no body are handed over once, then cleared so that a
  // later body does not receive them again.
  if (rb.pendingForce_ != glm::vec2(0) || rb.pendingTorque_ != 0) {
    rb.body_->ApplyForceToCenter(ToB2(rb.pendingForce_), true);
    rb.body_->ApplyTorque(rb.pendingTorque_, true);
    rb.pendingForce_ = {0, 0};
    rb.pendingTorque_ = 0;
  }
  MarkSubtreeColliders(rb);
  MarkMass(rb);
}

void PhysicsScene::DestroyBody(b2Body* body) {
  for (Collider2D* c : colliders_) {
    if (c->body_ != body) continue;
    // The fixture list is just emptied: Box2D frees the fixtures and joints of a body along with
    // it, so all pointers to them must be dropped before the DestroyBody call below. The joints
    // are queued to be made again.
    c->fixtures_.clear();
    c->body_ = nullptr;
    c->attached_ = false;
    MarkCollider(*c);
  }
  for (b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next) {
    reinterpret_cast<HingeJoint2D*>(edge->joint->GetUserData().pointer)->joint_ = nullptr;
    pendingJoints_ = pending_ = true;
  }
  world_->DestroyBody(body);
}

void PhysicsScene::BodyTypeChanged(Rigidbody2D& rb) {
  if (!rb.body_) return;
  rb.body_->SetType(box2d::BodyTypeOf(rb.bodyType_));
  // Box2D drops the body's contacts and finds them again only after the next step; finding
  // them now lets contacts that still hold carry on without an exit and a new enter.
  const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
  // SetType makes Box2D recompute the mass from the shapes, so the authored mass has to be set
  // again.
  ApplyMass(rb);
}

void PhysicsScene::SimulatedChanged(Rigidbody2D& rb) {
  if (!rb.body_ || rb.body_->IsEnabled() == rb.simulated_) return;
  rb.body_->SetEnabled(rb.simulated_);
  if (rb.simulated_) return;
  // Exits of all the body's colliders are gathered first, so no callback runs while some of its
  // pairs are still open.
  std::vector<PhysicsEvent> exits;
  for (Collider2D* c : std::vector<Collider2D*>(colliders_))
    if (c->rigidbody_ == &rb) tracker_.ClosePairsOf(*c, &exits);
  if (!exits.empty()) dispatcher_.Deliver(exits);
}

void PhysicsScene::MassChanged(Rigidbody2D& rb) { ApplyMass(rb); }

// Does not raise pending_ itself. Attach does so, which matters when it is called outside
// ApplyPendingChanges.
void PhysicsScene::MarkMass(Rigidbody2D& rb) {
  if (std::find(pendingMass_.begin(), pendingMass_.end(), &rb) == pendingMass_.end()) pendingMass_.push_back(&rb);
}

void PhysicsScene::ApplyMass(Rigidbody2D& rb) {
  b2Body* body = rb.body_;
  if (!body || body->GetType() != b2_dynamicBody) return;
  // The shapes give the distribution (density 1); the authored mass scales it.
  body->ResetMassData();
  b2MassData data;
  body->GetMassData(&data);
  // Inertia grows in proportion to mass: shapes of mass 4 with inertia 2 and an authored mass of
  // 10 give 2 * 10 / 4 = 5. Without fixtures there is nothing to scale, so inertia is zero and
  // torque does not turn the body.
  if (data.mass > 0 && body->GetFixtureList()) {
    data.I *= rb.mass_ / data.mass;
  } else {
    data.I = 0;
    data.center.SetZero();
  }
  data.mass = rb.mass_;
  body->SetMassData(&data);
}

// ---------------------------------------------------------------- colliders

void PhysicsScene::Register(Collider2D& c) {
  c.physics_ = this;
  colliders_.push_back(&c);
  MarkCollider(c);
}

void PhysicsScene::MarkCollider(Collider2D& c) {
  // Colliders that have left the scene are ignored. A collider already waiting is not added twice,
  // so many changes in one frame cost one rebuild.
  if (c.physics_ != this) return;
  if (std::find(pendingColliders_.begin(), pendingColliders_.end(), &c) == pendingColliders_.end())
    pendingColliders_.push_back(&c);
  pending_ = true;
}

void PhysicsScene::MarkSubtreeColliders(Rigidbody2D& rb) {
  for (Collider2D* c : rb.gameObject()->GetComponentsInChildren<Collider2D>()) MarkCollider(*c);
}

void PhysicsScene::ShapeChanged(Collider2D& c) { MarkCollider(c); }

void PhysicsScene::TriggerChanged(Collider2D& c) {
  // A trigger and a solid collider make different contacts: the old ones end now.
  DetachFixtures(c);
  MarkCollider(c);
  EndContactsNow(c);
}

void PhysicsScene::Unregister(Collider2D& c) {
  // Fixtures are destroyed through c.body_, so this must come before the static body goes and the
  // pointer is cleared. The rigidbody_ link stays until the exits are delivered.
  DetachFixtures(c);
  DestroyStaticBody(c);
  c.body_ = nullptr;
  c.attached_ = false;
  c.surfaceEffector_ = nullptr;
  std::erase(colliders_, &c);
  std::erase(pendingColliders_, &c);
  c.physics_ = nullptr;
  // The body's object still hears the exits of a child collider.
  EndContactsNow(c);
  // A callback may have registered the collider again and a query attached it; its new rigidbody_
  // must then be kept.
  if (!c.attached_) c.rigidbody_ = nullptr;
}

void PhysicsScene::Forget(Collider2D& c) {
  dispatcher_.Forget(c);
  // Closing the pairs with no list to collect exits comes before Unregister, which would otherwise
  // deliver them.
  tracker_.ClosePairsOf(c, nullptr);
  Unregister(c);
}

void PhysicsScene::Attach(Collider2D& c) {
  Rigidbody2D* rb = c.NearestLiveBody();
  if (rb && !rb->body_) CreateBody(*rb);
  // Must run while c.body_ still names the old carrier, because both branches below replace it.
  DetachFixtures(c);
  const Transform& t = *c.transform();
  if (rb) {
    DestroyStaticBody(c);
    c.body_ = rb->body_;
    // The difference of the two counts is kept: 12 and 9 give 3, and it is still 3 when both rise
    // equally, so changes counted on both sides do not look like the collider's own.
    c.seenChange_ = t.changeCount() - rb->transform()->changeCount();
  } else {
    const box2d::Pose pose = PoseOf(t);
    // A collider without a Rigidbody2D gets its own static body, which is kept and moved when the
    // collider is attached again.
    if (!c.staticBody_) {
      b2BodyDef def;
      c.staticBody_ = world_->CreateBody(&def);
    }
    c.staticBody_->SetTransform(ToB2(pose.position), pose.angle);
    c.body_ = c.staticBody_;
    c.seenChange_ = t.changeCount();
  }
  c.rigidbody_ = rb;
  c.attached_ = true;
  c.seenScale_ = PlaneScaleOf(t);
  c.seenLayer_ = c.gameObject()->layer();
  box2d::CreateFixtures(c);
  LinkEffector(c);
  if (rb) {
    MarkMass(*rb);
    pending_ = true;
  }
}

void PhysicsScene::DetachFixtures(Collider2D& c) {
  for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
  c.fixtures_.clear();
}

void PhysicsScene::DestroyStaticBody(Collider2D& c) {
  if (!c.staticBody_) return;
  world_->DestroyBody(c.staticBody_);
  c.staticBody_ = nullptr;
}

// ---------------------------------------------------------------- effectors and joints

void PhysicsScene::LinkEffector(Collider2D& c) {
  c.surfaceEffector_ = nullptr;
  if (!c.usedByEffector_) return;
  // With several live effectors on the object, the last one in component order wins.
  for (SurfaceEffector2D* effector : c.gameObject()->GetComponents<SurfaceEffector2D>())
    if (effector->live()) c.surfaceEffector_ = effector;
}

void PhysicsScene::EffectorChanged(SurfaceEffector2D& effector) {
  bool served = false;
  for (Collider2D* c : effector.gameObject()->GetComponents<Collider2D>()) {
    if (c->physics_ == this) LinkEffector(*c);
    served = served || c->usedByEffector();
  }
  if (effector.live() && !served)
    LogWarning(Describe(effector) + ": no collider on the object is marked usedByEffector, so it moves nothing");
}

void PhysicsScene::Register(PointEffector2D& effector) { pointEffectors_.push_back(&effector); }

void PhysicsScene::Unregister(PointEffector2D& effector) { std::erase(pointEffectors_, &effector); }

void PhysicsScene::JointChanged(HingeJoint2D& joint) {
  DestroyJoint(joint);
  joint.physics_ = this;
  // Called for a new joint as well as a changed one, hence the check for an entry already there.
  if (std::find(joints_.begin(), joints_.end(), &joint) == joints_.end()) joints_.push_back(&joint);
  pendingJoints_ = pending_ = true;
}

void PhysicsScene::Unregister(HingeJoint2D& joint) {
  DestroyJoint(joint);
  std::erase(joints_, &joint);
  joint.physics_ = nullptr;
}

void PhysicsScene::DestroyJoint(HingeJoint2D& joint) {
  if (!joint.joint_) return;
  world_->DestroyJoint(joint.joint_);
  joint.joint_ = nullptr;
}

// Makes the Box2D joint once both bodies exist. If one is still missing, the flags are raised
// again and the next pass retries.
void PhysicsScene::TryCreateJoint(HingeJoint2D& joint) {
  Rigidbody2D* own = joint.GetComponent<Rigidbody2D>();
  if (!own || !own->body_) {
    if (!own && !joint.warnedNoBody_) {
      joint.warnedNoBody_ = true;
      LogWarning(Describe(joint) + ": needs a Rigidbody2D on its object; the joint is left out");
    }
    if (own) pendingJoints_ = pending_ = true;  // waits until its own body is in the world
    return;
  }
  Rigidbody2D* connected = joint.connectedBody_.get();
  if (connected && !connected->body_) {
    pendingJoints_ = pending_ = true;  // waits until the connected body is in the world
    return;
  }
  if (connected == own) {
    LogWarning(Describe(joint) + ": is connected to its own body; the joint is left out");
    return;
  }
  const box2d::Pose poseA = PoseOf(*own->transform());
  const box2d::Pose poseB = connected ? PoseOf(*connected->transform()) : box2d::Pose{{0, 0}, 0};
  const glm::vec2 worldAnchor(joint.transform()->TransformPoint(glm::vec3(joint.anchor_, 0)));
  // Auto-configuring puts the connected anchor at the same world point as the joint's own, so the
  // joint starts without pulling the bodies together.
  if (joint.autoConfigure_)
    joint.connectedAnchor_ = connected ? glm::vec2(connected->transform()->InverseTransformPoint(glm::vec3(worldAnchor, 0)))
                                       : worldAnchor;
  const glm::vec2 worldConnected =
      connected ? glm::vec2(connected->transform()->TransformPoint(glm::vec3(joint.connectedAnchor_, 0))) : joint.connectedAnchor_;
  // Undoes position and rotation but not scale, because Box2D bodies have none. With a pose at (2,
  // 0) turned 90 degrees, the point (2, 3) becomes (3, 0).
  auto toLocal = [](const box2d::Pose& pose, glm::vec2 p) {
    const glm::vec2 d = p - pose.position;
    const float c = std::cos(pose.angle), s = std::sin(pose.angle);
    return b2Vec2(c * d.x + s * d.y, -s * d.x + c * d.y);
  };
  b2RevoluteJointDef def;
  def.bodyA = own->body_;
  def.bodyB = connected ? connected->body_ : ground_;
  def.localAnchorA = toLocal(poseA, worldAnchor);
  def.localAnchorB = toLocal(poseB, worldConnected);
  // Box2D measures the joint angle as B minus A minus this reference, so the angle is zero in the
  // pose the joint is made from. Angles of 0.5 for A and 0.2 for B give -0.3.
  def.referenceAngle = poseB.angle - poseA.angle;
  def.collideConnected = joint.enableCollision_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&joint);
  joint.joint_ = static_cast<b2RevoluteJoint*>(world_->CreateJoint(&def));
  joint.ApplyMotorAndLimits();
}

}  // namespace engine
